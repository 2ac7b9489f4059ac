#pragma once

#include "diseno.h"
#include "modelo.h"
#include "sesion.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// What the program's windows show, against their designs (pantalla.cpp).

// The design's control in the program's window.
HWND Hijo(HWND ventana, const diseno::Ventana& diseno, std::string_view nombre);
HWND Hijo(HWND ventana, ControlTest control);

// The window's size and place, and its controls' kinds, styles and places, at that DPI: the
// design's at 96, scaled for more (±1 pixel for rounding); the window whole on its monitor's work
// area, at the design's place where that fits and otherwise moved the least.
void ComprobarDiseno(HWND ventana, const diseno::Ventana& diseno, UINT ppp);
// Every visible text fits its control's box (caben.cpp).
void ComprobarTextosCaben(HWND ventana, const diseno::Ventana& diseno, UINT ppp, const std::string& cuando);
// No task-bar button, not above every other program's windows.
void ComprobarBarraYOrden(HWND ventana, const std::string& que);
// Waits until the window shows what the model says; a difference that stays ends the run.
void Coinciden(HWND ventana, const Modelo& modelo, const std::string& cuando);

// The parts of a run (escenas.cpp).

// Keys on the first questions, then the close box.
void Teclado(HWND principal, Modelo& modelo, SesionTest& sesion);
// The rating dialog at that DPI, closed as `final` says: aceptar, intro or cerrar.
void Valoracion(HWND principal, const Modelo& modelo, const std::string& final, UINT ppp);
// The message of the error that ended a press, closed by Enter.
void MensajeDeError(HWND principal, std::exception_ptr error);
// The keyboard back on "Salir" after a modal window, and Space there ends the program.
void EspacioEnSalir(HWND principal, const std::string& tras);
// A whole run by keys, heard as a screen reader hears it (lector.cpp): the controls' names and
// access keys through MSAA, then after each press the live-region events of the question, the
// answers and the score, in order and each once, and at the end the rating dialog as it opens;
// the answer chosen at question k is elegir(k).
void Lector(HWND principal, Modelo& modelo, SesionTest& sesion, const std::function<int(int)>& elegir);
