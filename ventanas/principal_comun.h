#pragma once

#include "sesion.h"

#include <string_view>

// What every front end's main window does the same way, whatever draws it.
namespace ventanas {

// The load event's work: the introduction in the question label, the answers and the score
// hidden. Stops at the first operation that fails.
void CargarPantallaInicial(VentanaTest& ventana);

// The design's name of the control that an operation addresses.
std::string_view NombreControl(ControlTest control);

// Throws std::invalid_argument unless the control is one of the three answers.
void ComprobarOpcion(ControlTest control);

// Throws std::invalid_argument for the picture, which has no text.
void ComprobarConTexto(ControlTest control);

} // namespace ventanas
