#pragma once

#include "diseno.h"

#include <windows.h>

#include <utility>
#include <vector>

// The fonts, brushes and bitmaps that one window's controls are drawn with, made from its design
// on demand and deleted with it. The window's controls must be gone first.
class ObjetosGdi {
public:
    ObjetosGdi() = default;
    ~ObjetosGdi();
    ObjetosGdi(const ObjetosGdi&) = delete;
    ObjetosGdi& operator=(const ObjetosGdi&) = delete;

    // The design's font, one per distinct font; an empty family is the default dialog font.
    HFONT Fuente(const diseno::Fuente& fuente);
    // A solid brush of that colour, one per colour; null if Windows cannot make one.
    HBRUSH Pincel(COLORREF color);
    // Takes a bitmap to delete with the others.
    HBITMAP Guardar(HBITMAP mapa);

private:
    std::vector<std::pair<diseno::Fuente, HFONT>> m_fuentes;
    std::vector<std::pair<COLORREF, HBRUSH>> m_pinceles;
    std::vector<HBITMAP> m_mapas;
};

// The design's colour as Windows draws it: Resaltado follows the user's colour scheme. Not for
// Estandar, which is whatever the control draws by itself.
COLORREF Rgb(const diseno::Color& color);
