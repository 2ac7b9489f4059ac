#include "objetos_gdi.h"

#include "texto_win32.h"

#include <cmath>
#include <stdexcept>

namespace {

// Points at the design's 96 dots per inch; Western character set, as every font is asked for.
HFONT CrearFuente(const diseno::Fuente& fuente)
{
    const int alto = -static_cast<int>(std::lround(fuente.puntos * 96.0 / 72.0));
    HFONT creada = CreateFontW(alto, 0, 0, 0, fuente.negrita ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        Ancho(fuente.familia).c_str());
    if (!creada)
        throw std::runtime_error("no se pudo crear la fuente");
    return creada;
}

bool Iguales(const diseno::Fuente& a, const diseno::Fuente& b)
{
    return a.familia == b.familia && a.puntos == b.puntos && a.negrita == b.negrita;
}

} // namespace

ObjetosGdi::~ObjetosGdi()
{
    for (const auto& [fuente, asa] : m_fuentes)
        DeleteObject(asa);
    for (const auto& [color, pincel] : m_pinceles)
        DeleteObject(pincel);
    for (HBITMAP mapa : m_mapas)
        DeleteObject(mapa);
}

HFONT ObjetosGdi::Fuente(const diseno::Fuente& fuente)
{
    if (fuente.familia.empty())
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const auto& [creada, asa] : m_fuentes)
        if (Iguales(creada, fuente))
            return asa;
    m_fuentes.emplace_back(fuente, CrearFuente(fuente));
    return m_fuentes.back().second;
}

HBRUSH ObjetosGdi::Pincel(COLORREF color)
{
    for (const auto& [creado, pincel] : m_pinceles)
        if (creado == color)
            return pincel;
    HBRUSH pincel = CreateSolidBrush(color);
    if (pincel)
        m_pinceles.emplace_back(color, pincel);
    return pincel;
}

HBITMAP ObjetosGdi::Guardar(HBITMAP mapa)
{
    m_mapas.push_back(mapa);
    return mapa;
}

COLORREF Rgb(const diseno::Color& color)
{
    if (color.tipo == diseno::TipoColor::Resaltado)
        return GetSysColor(COLOR_HIGHLIGHTTEXT);
    return RGB(color.r, color.g, color.b);
}
