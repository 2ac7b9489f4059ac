#pragma once

#include "diseno.h"

#include <windows.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The fonts, brushes and bitmaps that one window's controls are drawn with, made from its design
// on demand, for the window's DPI, and deleted with it. The window's controls must be gone first.
class ObjetosGdi {
public:
    ObjetosGdi() = default;
    ~ObjetosGdi();
    ObjetosGdi(const ObjetosGdi&) = delete;
    ObjetosGdi& operator=(const ObjetosGdi&) = delete;

    // The design's font at that DPI, one per distinct font; an empty family is the default dialog
    // font.
    HFONT Fuente(const diseno::Fuente& fuente, UINT ppp);
    // A solid brush of that colour, one per colour; null if Windows cannot make one.
    HBRUSH Pincel(COLORREF color);
    // The picture kept as a resource of that name, at that size for that DPI.
    HBITMAP Imagen(const std::wstring& nombre, SIZE tamano, UINT ppp);
    // Deletes the fonts and pictures made for any other DPI, once the controls have been given
    // the new ones.
    void Conservar(UINT ppp);

private:
    std::vector<std::tuple<diseno::Fuente, UINT, HFONT>> m_fuentes;
    std::vector<std::pair<COLORREF, HBRUSH>> m_pinceles;
    std::vector<std::pair<std::wstring, HBITMAP>> m_originales;
    std::vector<std::tuple<std::wstring, UINT, HBITMAP>> m_imagenes;
};

// The design's colour as Windows draws it: Resaltado follows the user's colour scheme. Not for
// Estandar, which is whatever the control draws by itself.
COLORREF Rgb(const diseno::Color& color);

// The control's text colour: the system colour for highlighted text made readable on the
// control's background by the contrast rule that every front end applies.
COLORREF ColorDeTexto(const diseno::Control& control);
