/*
 * Scores each work area by its overlap with the frame, or by squared gap where nothing overlaps,
 * then moves the frame into the chosen area one axis at a time, keeping its size.
 */
#include "lugar_en_pantalla.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace diseno {

namespace {

// How far a span [desde, desde + largo) must move to lie within [inicio, inicio + ancho); the
// start wins where both cannot.
int Desplazamiento(int desde, int largo, int inicio, int ancho)
{
    int desplazamiento = 0;
    if (desde + largo > inicio + ancho)
        desplazamiento = inicio + ancho - (desde + largo);
    // The start is checked second, so it wins. For example, a span of 1200 at 100 in [0, 1000) is
    // first moved by -300, which would put it at -200. It is then moved by -100 instead, so that
    // it starts at 0.
    if (desde + desplazamiento < inicio)
        desplazamiento = inicio - desde;
    return desplazamiento;
}

std::int64_t Solape(const Rect& a, const Rect& b)
{
    // A negative width or height means the rectangles do not meet, and gives 0.
    const std::int64_t ancho = std::min(a.x + a.ancho, b.x + b.ancho) - std::max(a.x, b.x);
    const std::int64_t alto = std::min(a.y + a.alto, b.y + b.alto) - std::max(a.y, b.y);
    return ancho > 0 && alto > 0 ? ancho * alto : 0;
}

// How far apart the two are, squared: 0 where they touch or overlap.
std::int64_t Distancia(const Rect& a, const Rect& b)
{
    const std::int64_t dx = std::max({0, b.x - (a.x + a.ancho), a.x - (b.x + b.ancho)});
    const std::int64_t dy = std::max({0, b.y - (a.y + a.alto), a.y - (b.y + b.alto)});
    return dx * dx + dy * dy;
}

} // namespace

Rect LugarEnPantalla(const Rect& marco, std::span<const Rect> areas)
{
    const Rect* elegida = nullptr;
    std::int64_t mayorSolape = 0;
    std::int64_t menorDistancia = std::numeric_limits<std::int64_t>::max();
    for (const Rect& area : areas) {
        const std::int64_t solape = Solape(marco, area);
        const std::int64_t distancia = Distancia(marco, area);
        // Strict comparisons keep the first of equal areas. Once any overlap is found, distance no
        // longer decides, so distance picks the area only while no area overlaps the frame.
        if (solape > mayorSolape || (mayorSolape == 0 && solape == 0 && distancia < menorDistancia)) {
            elegida = &area;
            mayorSolape = solape;
            menorDistancia = distancia;
        }
    }
    // Only an empty span leaves nothing chosen.
    if (!elegida)
        return marco;
    return {marco.x + Desplazamiento(marco.x, marco.ancho, elegida->x, elegida->ancho),
        marco.y + Desplazamiento(marco.y, marco.alto, elegida->y, elegida->alto), marco.ancho, marco.alto};
}

} // namespace diseno
