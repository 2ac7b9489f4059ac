#pragma once

#include <cstdint>

// What every front end does to keep the design's colours readable in any colour scheme: the design
// puts the system colour for highlighted text on dark blue, and some schemes make that colour dark.
namespace contraste {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

// WCAG 2's least contrast for text, and for the parts of a control that show its state.
inline constexpr double MinimoTexto = 4.5;
inline constexpr double MinimoGrafico = 3.0;

// WCAG's contrast ratio of two colours, from 1 (none) to 21.
double Contraste(Rgb a, Rgb b);

// The colour itself where it has at least `minimo` contrast against the background; otherwise
// white or black, whichever reads better there.
Rgb Legible(Rgb color, Rgb fondo, double minimo);

} // namespace contraste
