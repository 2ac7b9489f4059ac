/*
 * Reads what Wine shows of the Windows program from outside it: the client area's corner found on
 * a screenshot by its background colour, a picture on the screen and the window's _NET_WM_ICON
 * compared with the design's files, and the accessibility calls that Wine writes to standard
 * error. Each check stops at the first difference and returns it as text, or returns an empty
 * string when nothing differs.
 */
#include "vistas_windows.h"

#include "sesion.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

QPoint OrigenCliente(const QImage& pantalla, const QRect& ventana, const QColor& fondo)
{
    // Starting at the bottom-right corner lets each min pull toward the background. If no pixel
    // matches, the bottom-right corner is returned. x and y are minimised separately: background
    // at (12, 40) and (10, 45) gives (10, 40).
    QPoint origen(ventana.right(), ventana.bottom());
    for (int y = ventana.top(); y <= ventana.bottom(); ++y)
        for (int x = ventana.left(); x <= ventana.right(); ++x)
            if (pantalla.pixelColor(x, y) == fondo) {
                origen.setX(std::min(origen.x(), x));
                origen.setY(std::min(origen.y(), y));
            }
    return origen;
}

QString PixelesDistintos(const QImage& pantalla, QPoint lugar, const QImage& imagen)
{
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            // RGB_MASK drops alpha, so only the colours are compared.
            const QRgb debido = imagen.pixel(x, y) & RGB_MASK, dado = pantalla.pixel(lugar + QPoint(x, y)) & RGB_MASK;
            if (dado != debido)
                return QString("imagen (%1, %2): %3, no %4").arg(x).arg(y).arg(dado, 6, 16).arg(debido, 6, 16);
        }
    return {};
}

QString IconoDistinto(const EscritorioX& escritorio, const QString& ventana, const QImage& ico)
{
    // Width, height, then ARGB a pixel, row by row.
    const QByteArray salida
        = escritorio.Herramienta("xprop", {"-id", ventana, "-f", "_NET_WM_ICON", "32c", " = $0+\n", "_NET_WM_ICON"});
    QList<quint32> valores;
    // The values follow the first '='. A piece that does not parse becomes 0.
    for (const QByteArray& v : salida.mid(salida.indexOf('=') + 1).split(','))
        valores << v.trimmed().toUInt();
    const QImage esperado = ico.convertToFormat(QImage::Format_ARGB32);
    const int ancho = esperado.width(), alto = esperado.height();
    // A 32×32 icon needs at least 2 + 1024 values. Only the first icon in the property is
    // compared.
    if (valores.size() < 2 + ancho * alto || valores[0] != quint32(ancho) || valores[1] != quint32(alto))
        return "_NET_WM_ICON no es un icono de " + QString::number(ancho) + "×" + QString::number(alto) + ": "
            + QString::fromUtf8(salida.left(200));
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const QRgb debido = esperado.pixel(x, y), dado = valores[2 + ancho * y + x];
            // For a fully transparent pixel only alpha must match, because its colour is never
            // seen.
            if (qAlpha(dado) != qAlpha(debido) || (qAlpha(debido) != 0 && dado != debido))
                return QString("icono (%1, %2): %3, no %4").arg(x).arg(y).arg(dado, 8, 16).arg(debido, 8, 16);
        }
    return {};
}

QString AnotacionesQueFaltan(const QByteArray& errorDelPrograma)
{
    const QString texto = QString::fromUtf8(errorDelPrograma);
    const QString vivo
        = R"(SetHwndProp \((\w+) 4294967292 0 \{c12bcd8e-2a8e-4950-8ae7-3625111d58eb\} \w+ \{VT_I4: 1\}\))";
    QSet<QString> vivos;
    // The set holds distinct window ids, so a control's repeated calls count once.
    for (auto coincide = QRegularExpression(vivo).globalMatch(texto); coincide.hasNext();)
        vivos << coincide.next().captured(1);
    QStringList faltan;
    if (vivos.size() != 5)
        faltan << QString("%1 regiones vivas, no 5").arg(vivos.size());
    const QString dialogo
        = R"(SetHwndProp \(\w+ 4294967292 0 \{cb905ff2-7bd1-4c05-b3c8-e6c241364d70\} \w+ \{VT_I4: 18\}\))";
    if (!texto.contains(QRegularExpression(dialogo)))
        faltan << "el papel de diálogo";
    const QString descripcion = R"(SetHwndPropStr \(\w+ 4294967292 0 \{4d48dfe4-bd3f-491f-a648-492d6f20c588\} L"%1)";
    // Wine writes the text's first characters, those past ASCII as escapes.
    const QString introduccion = QString::fromUtf8(TextoIntroduccion.data(), 15);
    if (!texto.contains(QRegularExpression(descripcion.arg(QRegularExpression::escape(introduccion)))))
        faltan << "la descripción del botón con la introducción";
    // An empty argument matches any description, so this needs at least the button's and the
    // dialog's.
    if (texto.count(QRegularExpression(descripcion.arg(""))) < 2)
        faltan << "la descripción del diálogo";
    for (const QString& linea : texto.split('\n', Qt::SkipEmptyParts))
        if (!linea.contains(":fixme:oleacc:AccPropServices_"))
            faltan << "otra línea: " + linea;
    // Only the first 3000 characters of the output are kept in the report.
    return faltan.isEmpty() ? QString() : faltan.join("; ") + "\n" + texto.left(3000);
}
