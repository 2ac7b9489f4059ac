#pragma once

#include "diseno_ventanas.h"
#include "leyenda.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

// The windows' designs, as the tests compare what a front end shows with them.
namespace disenopruebas {

inline QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

inline QRect Rect(const diseno::Rect& r)
{
    return QRect(r.x, r.y, r.ancho, r.alto);
}

// A fixed colour of the design.
inline QColor Color(const diseno::Color& c)
{
    return c.tipo == diseno::TipoColor::Fijo ? QColor(c.r, c.g, c.b) : QColor();
}

// Where a control sits in its window's client area.
inline QRect EnVentana(const diseno::Ventana& ventana, std::string_view nombre)
{
    return Rect(diseno::Buscar(ventana, nombre).enVentana);
}

// A control's text as the design gives it ("&" marks an access key).
inline QString TextoDe(const diseno::Ventana& ventana, std::string_view nombre)
{
    return Q(diseno::Buscar(ventana, nombre).texto);
}

// The same as a button shows it and screen readers name it, without the access key's mark.
inline QString SinMarca(const QString& texto)
{
    return QString::fromStdString(diseno::PartirLeyenda(texto.toStdString()).Texto());
}

inline QString Titulo(const diseno::Ventana& ventana)
{
    return Q(ventana.titulo);
}

// A pattern that xdotool's search (a POSIX extended regular expression) matches with exactly
// that window title.
inline QString PatronTitulo(const diseno::Ventana& ventana)
{
    QString patron = QStringLiteral("^");
    for (const QChar c : Titulo(ventana)) {
        if (QStringLiteral("\\.[]()*+?{}|^$").contains(c))
            patron += QLatin1Char('\\');
        patron += c;
    }
    return patron + QLatin1Char('$');
}

} // namespace disenopruebas
