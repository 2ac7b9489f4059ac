#pragma once

#include "anotaciones_win32.h"
#include "sesion.h"

#include <windows.h>

#include <string>
#include <vector>

// Tells a screen-reader user what a sighted user reads as it appears on the main window, as the
// Linux program does:
// - on the start screen, the introduction, as the description of the button that has the focus;
// - after each press, the question (or the closing text), the answers on show and the score when
//   it has changed, in that order, each once.
// The question label, the answers and the score label are live regions; after a press, the
// window raises EVENT_OBJECT_LIVEREGIONCHANGED on each control to be said, in order, and the
// screen reader reads each control's own text.

// What is on show after a press, for the rule below.
struct TrasPulsacion {
    bool opcionVisible[3];
    bool puntuacionVisible;
    bool puntuacionCambiada; // since it was last said
};

// The one rule of what is said after a press: the controls whose texts are said, in order.
std::vector<ControlTest> QueDecir(const TrasPulsacion& estado);

class Narrador {
public:
    // The window's controls must exist: they are made live regions here.
    Narrador(HWND ventana, Anotaciones& anotaciones);

    // The window reports each change of a text or of what is on show.
    void Cambio();
    // After a press (and before a modal dialog takes over the screen reader): raises the events
    // of what the press changed, once.
    void Decir();

private:
    HWND Control(ControlTest control) const;

    HWND m_ventana;
    Anotaciones& m_anotaciones;
    std::wstring m_introduccion;
    std::wstring m_puntuacionDicha;
    bool m_pendiente = false;
    bool m_inicio = true;
};
