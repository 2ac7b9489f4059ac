#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What a screen reader is told after each press of the main window's button, and in what order:
// one rule for every front end (the desktop's notification, the page's live region, a Windows
// live region), so that what each of them says cannot drift apart. Texts are UTF-8.
namespace anuncio {

// The main window as a press has left it, and the rating dialog where the press opened it.
struct Ventana {
    std::string_view texto; // the question label: a question, the introduction or the closing text
    std::array<std::string_view, 3> opciones;
    std::array<bool, 3> opcionesVisibles{};
    std::string_view puntuacion;
    bool puntuacionVisible = false;
    bool dialogo = false;
    std::string_view titulo; // the dialog's title, its rating and its button's caption
    std::string_view valoracion;
    std::string_view aceptar;
};

// Who says a piece: the program, in its announcement of the main window's change; or the screen
// reader itself, reading the dialog as the focus enters it (its title, its rating as the dialog's
// description, its focused button), in that order.
enum class Origen { Principal, Dialogo };

struct Pieza {
    Origen origen;
    std::string_view control; // the design's name of the control that shows the text
    std::string texto;
};

// The pieces of one press, in the order they are to be said: the question label, each answer on
// show, the score where it is on show and differs from `puntuacionDicha` (the score said last,
// which it then becomes); then, where the press opened the rating dialog, its title, its rating
// and its button. Blanks around a text are left out, and so are empty texts.
std::vector<Pieza> TrasPulsar(const Ventana& ventana, std::string& puntuacionDicha);

// The pieces of one origin as one announcement: each ends with a stop (unless it ends with a mark
// of its own), so that speech pauses between them, and they are joined by blanks.
std::string Frase(const std::vector<Pieza>& piezas, Origen origen);

} // namespace anuncio
