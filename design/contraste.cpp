/*
 * Computes WCAG 2 contrast from the relative luminance of each colour, and falls back to white or
 * black where a colour is too faint against its background.
 */
#include "contraste.h"

#include <algorithm>
#include <cmath>

namespace contraste {

namespace {

double Luminancia(Rgb c)
{
    auto canal = [](std::uint8_t valor) {
        const double v = valor / 255.0;
        // Each channel is linearised before weighting: 255 gives 1 and 0 gives 0, so white against
        // black gives (1 + 0.05) / (0 + 0.05) = 21.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
}

} // namespace

double Contraste(Rgb a, Rgb b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Legible(Rgb color, Rgb fondo, double minimo)
{
    if (Contraste(color, fondo) >= minimo)
        return color;
    constexpr Rgb blanco{255, 255, 255}, negro{0, 0, 0};
    return Contraste(blanco, fondo) >= Contraste(negro, fondo) ? blanco : negro;
}

} // namespace contraste
