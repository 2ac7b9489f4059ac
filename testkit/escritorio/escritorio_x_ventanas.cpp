#include "escritorio_x.h"

#include "conexion_x.h"
#include "herramientas.h"

#include <QRegularExpression>

// What the tests read and do on the desktop: its windows, their places and the screen through the
// test's own connection (conexion_x.h), properties as xprop writes them, and the keys and clicks a
// player would give through xdotool.

QByteArray EscritorioX::Herramienta(const QString& programa, const QStringList& argumentos, int milisegundos) const
{
    return herramientas::Ejecutar(Entorno(), QStringList{programa} + argumentos, milisegundos);
}

namespace {

xcb_window_t Id(const QString& ventana)
{
    return ventana.toUInt(nullptr, 0);
}

// As xdotool writes a window's id.
QString Texto(xcb_window_t ventana)
{
    return ventana ? QString::number(ventana) : QString();
}

} // namespace

QString EscritorioX::EsperarVentana(const QString& titulo, int milisegundos) const
{
    // Titles are matched as xdotool matches them: extended expressions, any case.
    const QRegularExpression patron(titulo, QRegularExpression::CaseInsensitiveOption);
    QString id;
    Esperar(
        [&] {
            id = Texto(m_x->Buscar(patron).value(0));
            return !id.isEmpty();
        },
        milisegundos);
    return id;
}

bool EscritorioX::HayVentana(const QString& titulo) const
{
    return !m_x->Buscar(QRegularExpression(titulo, QRegularExpression::CaseInsensitiveOption)).isEmpty();
}

QString EscritorioX::VentanaActiva() const
{
    // Active for the window manager and holding the X input focus: only then do keys reach it.
    const xcb_window_t activa = m_x->Activa();
    return activa == m_x->Foco() ? Texto(activa) : QString();
}

QRect EscritorioX::GeometriaCliente(const QString& ventana) const
{
    return m_x->Geometria(Id(ventana));
}

QRect EscritorioX::GeometriaMarco(const QString& ventana) const
{
    // left, right, top, bottom
    const QList<quint32> n = m_x->Numeros(Id(ventana), "_NET_FRAME_EXTENTS");
    if (n.size() != 4)
        return {};
    return GeometriaCliente(ventana).marginsAdded(QMargins(n[0], n[2], n[1], n[3]));
}

QString EscritorioX::Propiedad(const QString& ventana, const QString& nombre) const
{
    return QString::fromUtf8(Herramienta("xprop", {"-id", ventana, nombre})).trimmed();
}

QRect EscritorioX::Pantalla() const
{
    return QRect(QPoint(0, 0), m_x->Tamano());
}

QImage EscritorioX::Captura() const
{
    return m_x->Imagen(Pantalla());
}

QImage EscritorioX::Captura(const QRect& zona) const
{
    return m_x->Imagen(zona);
}

void EscritorioX::Teclas(const QStringList& teclas) const
{
    Herramienta("xdotool", QStringList{"key", "--delay", "20"} + teclas);
}

void EscritorioX::Clic(QPoint punto) const
{
    Clics({punto});
}

void EscritorioX::Clics(const QList<QPoint>& puntos) const
{
    // One xdotool for the lot: its commands run one after the other.
    QStringList orden;
    for (const QPoint punto : puntos)
        orden << "mousemove" << QString::number(punto.x()) << QString::number(punto.y()) << "click"
              << "1";
    Herramienta("xdotool", orden, 10000 + 100 * puntos.size());
}

bool EscritorioX::Esperar(const std::function<bool()>& condicion, int milisegundos)
{
    return herramientas::Esperar(condicion, milisegundos);
}
