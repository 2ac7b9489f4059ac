#pragma once

#include "contraste.h"

#include <QByteArrayView>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>

// The program's own contrast rule (design/contraste.h), which the program applies to the system's
// colours, on the colours a test reads off the screen.
inline double Contraste(const QColor& a, const QColor& b)
{
    auto rgb = [](const QColor& c) {
        return contraste::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
    };
    return contraste::Contraste(rgb(a), rgb(b));
}

// A text's own colour on the screen is where its strokes are solid: the contrast of the zone's
// pixel that stands out most from the background.
inline double ContrasteDelTexto(const QImage& pantalla, const QRect& zona, const QColor& fondo)
{
    double mayor = 1;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            mayor = std::max(mayor, Contraste(pantalla.pixelColor(x, y), fondo));
    return mayor;
}

// Where an answer's caption starts on the screen: right of its option's selector.
constexpr int AnchoSelector = 18;

// The answers' captions and the score measured on the screen, each at 4.5:1 or more against the
// window's background; enPantalla gives a design control's rectangle on the screen. Returns the
// ones below that with their contrast, empty when all are readable.
template <typename EnPantalla>
QString TextosIlegibles(const QImage& pantalla, EnPantalla enPantalla, const QColor& fondo)
{
    QString ilegibles;
    for (const char* nombre : {"Option1", "Option2", "Option3", "LbPuntuacion"}) {
        QRect zona = enPantalla(nombre);
        if (QByteArrayView(nombre).startsWith("Option"))
            zona.setLeft(zona.left() + AnchoSelector);
        const double contraste = ContrasteDelTexto(pantalla, zona, fondo);
        if (contraste < 4.5)
            ilegibles += QString("%1: %2:1 ").arg(nombre).arg(contraste);
    }
    return ilegibles;
}
