#include "escritorio_x.h"

#include "herramientas.h"

#include <QRegularExpression>

// What the tests read and do on the desktop through X's own tools: its windows, their places and
// properties, the screen, and the keys and clicks a player would give.

QByteArray EscritorioX::Herramienta(const QString& programa, const QStringList& argumentos, int milisegundos) const
{
    return herramientas::Ejecutar(Entorno(), QStringList{programa} + argumentos, milisegundos);
}

QString EscritorioX::EsperarVentana(const QString& titulo, int milisegundos) const
{
    QString id;
    Esperar(
        [&] {
            const QList<QByteArray> ids
                = Herramienta("xdotool", {"search", "--onlyvisible", "--name", titulo}).split('\n');
            id = QString::fromLatin1(ids.value(0).trimmed());
            return !id.isEmpty();
        },
        milisegundos);
    return id;
}

bool EscritorioX::HayVentana(const QString& titulo) const
{
    return !Herramienta("xdotool", {"search", "--onlyvisible", "--name", titulo}).trimmed().isEmpty();
}

QString EscritorioX::VentanaActiva() const
{
    // Active for the window manager and holding the X input focus: only then do keys reach it.
    const QString activa = QString::fromLatin1(Herramienta("xdotool", {"getactivewindow"}).trimmed());
    const QString foco = QString::fromLatin1(Herramienta("xdotool", {"getwindowfocus"}).trimmed());
    return activa == foco ? activa : QString();
}

QRect EscritorioX::GeometriaCliente(const QString& ventana) const
{
    const QString info = QString::fromLocal8Bit(Herramienta("xwininfo", {"-id", ventana}));
    auto valor = [&](const QString& clave) {
        const auto coincide = QRegularExpression(clave + R"(:\s+(-?\d+))").match(info);
        return coincide.hasMatch() ? coincide.captured(1).toInt() : -1;
    };
    return QRect(valor("Absolute upper-left X"), valor("Absolute upper-left Y"), valor("Width"), valor("Height"));
}

QRect EscritorioX::GeometriaMarco(const QString& ventana) const
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const auto extension
        = QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(Propiedad(ventana, "_NET_FRAME_EXTENTS"));
    if (!extension.hasMatch())
        return {};
    const auto n = [&](int i) { return extension.captured(i).toInt(); };
    return GeometriaCliente(ventana).marginsAdded(QMargins(n(1), n(3), n(2), n(4)));
}

QString EscritorioX::Propiedad(const QString& ventana, const QString& nombre) const
{
    return QString::fromUtf8(Herramienta("xprop", {"-id", ventana, nombre})).trimmed();
}

QImage EscritorioX::Captura() const
{
    return QImage::fromData(Herramienta("import", {"-window", "root", "png:-"}), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

void EscritorioX::Teclas(const QStringList& teclas) const
{
    Herramienta("xdotool", QStringList{"key", "--delay", "20"} + teclas);
}

void EscritorioX::Clic(QPoint punto) const
{
    Herramienta("xdotool", {"mousemove", QString::number(punto.x()), QString::number(punto.y()), "click", "1"});
}

bool EscritorioX::Esperar(const std::function<bool()>& condicion, int milisegundos)
{
    return herramientas::Esperar(condicion, milisegundos);
}
