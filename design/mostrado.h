#pragma once

#include "sesion.h"

#include <array>
#include <string>
#include <string_view>

// What the main window shows, as the window operations done so far have left it: each control's
// text (UTF-8, as the session gave it) and whether it is on show. Every front end's window
// operations write it as they change the window, once the change has been made, so that it holds
// what the player sees; what a screen reader is told is worked out from it (anuncio.h), never read
// back from a toolkit's widgets.
class Mostrado {
public:
    // The window as it is built, before its load event: the design's texts, every control on show.
    Mostrado();

    void FijarTexto(ControlTest control, std::string_view texto);
    void FijarVisible(ControlTest control, bool visible);

    const std::string& Texto(ControlTest control) const { return m_textos[Indice(control)]; }
    bool Visible(ControlTest control) const { return m_visibles[Indice(control)]; }

    // Whether something that a screen reader is told (a text, or a control other than the picture
    // coming or going) changed since the last call.
    bool Cambiado();

private:
    static std::size_t Indice(ControlTest control);

    std::array<std::string, 7> m_textos;
    std::array<bool, 7> m_visibles{};
    bool m_cambiado = false;
};
