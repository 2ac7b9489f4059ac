#pragma once

#include "anotaciones_win32.h"
#include "mostrado.h"
#include "sesion.h"

#include <windows.h>

#include <string>

// Tells a screen-reader user what a sighted user reads as it appears on the main window, as the
// Linux program does:
// - on the start screen, the introduction, as the description of the button that has the focus;
// - after each press, the question (or the closing text), the answers on show and the score when
//   it has changed, in that order, each once.
// What is said, and in what order, is the rule that every front end shares (design/anuncio.h),
// applied to the window's record of what it shows. The question label, the answers and the score
// label are live regions; after a press, the window raises EVENT_OBJECT_LIVEREGIONCHANGED on each
// control to be said, in order, and the screen reader reads each control's own text.

class Narrador {
public:
    // The window's controls must exist: they are made live regions here. `mostrado` is the
    // window's record of what it shows, which the window writes before it reports a change.
    Narrador(HWND ventana, Anotaciones& anotaciones, const Mostrado& mostrado);

    // The window reports each change of a text or of what is on show, once its record holds it.
    void Cambio();
    // After a press (and before a modal dialog takes over the screen reader): raises the events
    // of what the press changed, once.
    void Decir();

private:
    HWND Control(ControlTest control) const;

    HWND m_ventana;
    Anotaciones& m_anotaciones;
    const Mostrado& m_mostrado;
    std::string m_introduccion;
    std::string m_puntuacionDicha; // UTF-8, as the rule compares it
    bool m_pendiente = false;
    bool m_inicio = true;
};
