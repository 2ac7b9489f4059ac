#pragma once

#include "mostrado.h"
#include "sesion.h"

#include <string>
#include <vector>

// What a screen reader is told after each press of the main window's button, and in what order:
// one rule for every front end (the desktop's notification, the page's live region, a Windows
// live region), so that what each of them says cannot drift apart. Texts are UTF-8.
//
// The rating dialog that a press may open is no part of it: the screen reader reads the dialog
// itself as the focus enters it (its title, its rating as the dialog's description, its focused
// button), as it reads any dialog. Every front end gives the dialog its rating as its description.
namespace anuncio {

struct Pieza {
    ControlTest control; // the control that shows the text
    std::string texto;
};

// The pieces of one press, in the order they are to be said, from what the window shows after it:
// the question label, each answer on show, the score where it is on show and differs from
// `puntuacionDicha` (the score said last, which it then becomes). Blanks around a text are left
// out, and so are empty texts.
std::vector<Pieza> TrasPulsar(const Mostrado& mostrado, std::string& puntuacionDicha);

// The pieces as one announcement: each ends with a stop (unless it ends with a mark of its own),
// so that speech pauses between them, and they are joined by blanks.
std::string Frase(const std::vector<Pieza>& piezas);

} // namespace anuncio
