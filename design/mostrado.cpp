/*
 * Holds the main window's texts and visibility in two arrays indexed by the ControlTest value,
 * with a flag that Cambiado reports and clears. The constructor starts each slot from the design's
 * text, every control on show.
 */
#include "mostrado.h"

#include "diseno_ventanas.h"

#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

// The constructor fills the slot at each value's enum number, so a value left out of this list
// would start with an empty text.
constexpr std::array Controles{ControlTest::Imagen, ControlTest::Boton, ControlTest::LbPuntuacion,
    ControlTest::Etiqueta, ControlTest::Option1, ControlTest::Option2, ControlTest::Option3};

} // namespace

Mostrado::Mostrado()
{
    // Looked up as the program is built: the design's table stays out of the page's module.
    static constexpr auto iniciales = [] {
        std::array<std::string_view, Controles.size()> textos;
        for (ControlTest control : Controles)
            textos[static_cast<std::size_t>(control)] = diseno::Buscar(diseno::Principal, NombreControl(control)).texto;
        return textos;
    }();
    static_assert(iniciales.size() == std::tuple_size_v<decltype(m_textos)>);
    for (std::size_t i = 0; i < m_textos.size(); ++i)
        m_textos[i] = iniciales[i];
    m_visibles.fill(true);
}

std::size_t Mostrado::Indice(ControlTest control)
{
    const auto indice = static_cast<std::size_t>(control);
    // Any value at or past the number of listed controls throws instead of reading past the
    // arrays.
    if (indice >= Controles.size())
        throw std::invalid_argument("control desconocido");
    return indice;
}

void Mostrado::FijarTexto(ControlTest control, std::string_view texto)
{
    m_textos[Indice(control)] = texto;
    // Writing the same text again still counts as a change.
    m_cambiado = true;
}

void Mostrado::FijarVisible(ControlTest control, bool visible)
{
    m_visibles[Indice(control)] = visible;
    // The picture says nothing to a screen reader.
    m_cambiado = m_cambiado || control != ControlTest::Imagen;
}

bool Mostrado::Cambiado()
{
    // Reads and clears the flag in one step: two calls in a row give true, then false.
    return std::exchange(m_cambiado, false);
}
