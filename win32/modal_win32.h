#pragma once

#include <windows.h>

// Remembers the active window and the control with the keyboard focus, and gives both back when
// it ends, as Windows does for the owner of a dialog that ends: a window that is not a dialog
// would otherwise take the focus itself when activated again, and the keyboard would reach none
// of its controls. Nothing is given back to a window that is gone or hidden by then.
class FocoGuardado {
public:
    FocoGuardado();
    ~FocoGuardado();
    FocoGuardado(const FocoGuardado&) = delete;
    FocoGuardado& operator=(const FocoGuardado&) = delete;

private:
    HWND m_activa;
    HWND m_foco;
};

// Shows the window modal for the whole program, the focus on its first Tab stop: every other
// window of the program takes no input until it has been destroyed. Returns then; a request to quit that arrived
// meanwhile is passed on to the program's own message loop.
void MostrarModal(HWND ventana);
