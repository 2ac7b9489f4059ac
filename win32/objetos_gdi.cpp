/*
 * Makes and caches the GDI objects a window draws with and deletes them when the cache goes. Fonts
 * are kept per design font and DPI, and brushes per colour. Pictures are loaded once at their
 * resource size and copied to each requested size per DPI. A DPI change adds new entries;
 * Conservar then drops the fonts and copies of other DPIs but keeps the brushes and the loaded
 * originals. The free colour functions resolve design colours, passing highlighted text through
 * the shared contrast rule.
 */
#include "objetos_gdi.h"

#include "contraste.h"
#include "escala_win32.h"
#include "imagen_win32.h"
#include "texto_win32.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace {

// Points at the window's DPI; Western character set, as every font is asked for. The default
// dialog font is the stock one, made for the system's DPI, brought to the window's.
HFONT CrearFuente(const diseno::Fuente& fuente, UINT ppp)
{
    LOGFONTW logica{};
    if (fuente.familia.empty()) {
        if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logica, &logica))
            throw std::runtime_error("no se pudo leer la fuente del sistema");
        // Scales the stock height from the system DPI to the window's: for example, -11 at 96
        // becomes -22 at 192.
        logica.lfHeight = MulDiv(logica.lfHeight, static_cast<int>(ppp), static_cast<int>(PuntosDelSistema()));
    } else {
        // A negative height asks for the character height; for example, 9 points at 144 DPI gives
        // 9*144/72 = 18, so -18.
        logica.lfHeight = -static_cast<int>(std::lround(fuente.puntos * ppp / 72.0));
        logica.lfWeight = fuente.negrita ? FW_BOLD : FW_NORMAL;
        logica.lfCharSet = ANSI_CHARSET;
        logica.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
        const std::wstring familia = Ancho(fuente.familia);
        // At most LF_FACESIZE-1 characters are copied; the rest of the zero-initialised array
        // keeps the name terminated.
        familia.copy(logica.lfFaceName, LF_FACESIZE - 1);
    }
    HFONT creada = CreateFontIndirectW(&logica);
    if (!creada)
        throw std::runtime_error("no se pudo crear la fuente");
    return creada;
}

bool Iguales(const diseno::Fuente& a, const diseno::Fuente& b)
{
    return a.familia == b.familia && a.puntos == b.puntos && a.negrita == b.negrita;
}

contraste::Rgb DeColorref(COLORREF c)
{
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

} // namespace

ObjetosGdi::~ObjetosGdi()
{
    for (const auto& [fuente, ppp, asa] : m_fuentes)
        DeleteObject(asa);
    for (const auto& [color, pincel] : m_pinceles)
        DeleteObject(pincel);
    for (const auto& [nombre, mapa] : m_originales)
        DeleteObject(mapa);
    for (const auto& [nombre, ppp, mapa] : m_imagenes)
        DeleteObject(mapa);
}

HFONT ObjetosGdi::Fuente(const diseno::Fuente& fuente, UINT ppp)
{
    for (const auto& [creada, suyo, asa] : m_fuentes)
        if (Iguales(creada, fuente) && suyo == ppp)
            return asa;
    // A new entry is made only when no font with the same family, points, boldness and DPI exists.
    m_fuentes.emplace_back(fuente, ppp, CrearFuente(fuente, ppp));
    return std::get<HFONT>(m_fuentes.back());
}

HBRUSH ObjetosGdi::Pincel(COLORREF color)
{
    for (const auto& [creado, pincel] : m_pinceles)
        if (creado == color)
            return pincel;
    HBRUSH pincel = CreateSolidBrush(color);
    // A failed brush is not cached, so the next call with that colour tries again.
    if (pincel)
        m_pinceles.emplace_back(color, pincel);
    return pincel;
}

HBITMAP ObjetosGdi::Imagen(const std::wstring& nombre, SIZE tamano, UINT ppp)
{
    for (const auto& [suyo, hecha, mapa] : m_imagenes)
        if (suyo == nombre && hecha == ppp)
            return mapa;
    auto original
        = std::find_if(m_originales.begin(), m_originales.end(), [&](const auto& o) { return o.first == nombre; });
    // The original is loaded only once per name and is never rescaled in place, so each DPI copies
    // from the same source.
    if (original == m_originales.end()) {
        m_originales.emplace_back(nombre, CargarImagen(nombre));
        original = std::prev(m_originales.end());
    }
    auto escalada
        = static_cast<HBITMAP>(CopyImage(original->second, IMAGE_BITMAP, tamano.cx, tamano.cy, LR_CREATEDIBSECTION));
    if (!escalada)
        throw std::runtime_error("no se pudo escalar la imagen");
    m_imagenes.emplace_back(nombre, ppp, escalada);
    return escalada;
}

void ObjetosGdi::Conservar(UINT ppp)
{
    // Only the entries of the kept DPI survive; every other handle is deleted before its entry is
    // removed. Brushes and originals do not depend on DPI and stay.
    std::erase_if(m_fuentes, [ppp](const auto& f) {
        if (std::get<UINT>(f) == ppp)
            return false;
        DeleteObject(std::get<HFONT>(f));
        return true;
    });
    std::erase_if(m_imagenes, [ppp](const auto& i) {
        if (std::get<UINT>(i) == ppp)
            return false;
        DeleteObject(std::get<HBITMAP>(i));
        return true;
    });
}

COLORREF Rgb(const diseno::Color& color)
{
    // Resaltado ignores the design's r, g and b and takes the user's highlighted-text colour.
    if (color.tipo == diseno::TipoColor::Resaltado)
        return GetSysColor(COLOR_HIGHLIGHTTEXT);
    return RGB(color.r, color.g, color.b);
}

COLORREF ColorDeTexto(const diseno::Control& control)
{
    const COLORREF texto = Rgb(control.colorTexto);
    if (control.colorTexto.tipo != diseno::TipoColor::Resaltado)
        return texto;
    // An Estandar background is taken to be the button face colour, which such a control draws
    // itself.
    const COLORREF fondo
        = control.fondo.tipo == diseno::TipoColor::Estandar ? GetSysColor(COLOR_BTNFACE) : Rgb(control.fondo);
    const contraste::Rgb legible = contraste::Legible(DeColorref(texto), DeColorref(fondo), contraste::MinimoTexto);
    return RGB(legible.r, legible.g, legible.b);
}
