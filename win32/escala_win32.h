#pragma once

#include "diseno.h"

#include <windows.h>

// The windows are laid out for the DPI of the monitor they are on: the design's places and sizes,
// given at 96 dots per inch, and its point sizes, times the window's DPI over 96. Windows older
// than 10 give every window the system's DPI.

UINT PuntosPorPulgada(HWND ventana);
// The system's DPI, which the stock fonts are made for.
UINT PuntosDelSistema();

int Escalar(int valor, UINT ppp);
// Each edge on its own, so that neighbouring controls keep touching.
RECT Escalar(const diseno::Rect& r, UINT ppp);

// The window's outer rect for the design's client area at that DPI: at the design's place where
// it fits, otherwise moved the least that brings it whole (title bar first) into a monitor's work
// area (design/'s rule, lugar_en_pantalla.h).
RECT MarcoEnPantalla(HWND ventana, const diseno::Rect& cliente, UINT ppp);
