#pragma once

#include "diseno.h"
#include "objetos_gdi.h"

#include <windows.h>

#include <string_view>
#include <vector>

// A window of the design built with the Win32 API's own controls. Every control is a direct child
// of the window (a Windows group box holds nothing), at its place in the client area.

// The control's number in its window.
constexpr int IdDe(const diseno::Ventana& ventana, std::string_view nombre)
{
    return diseno::Buscar(ventana, nombre).id;
}

// Every window of the design is a dialog, run by Windows' dialog manager: it keeps the focus
// across activations, moves it by Tab and the arrows, presses the focused push button on Enter and
// the button whose access key is pressed with Alt.

// Registers the dialog class named after the design, painted in the design's background.
void RegistrarClase(const diseno::Ventana& ventana);

// A dialog template of the design's class and title, with those styles and no controls: they are
// made from the design once the dialog exists (CrearControles). Not visible at first, so that a
// dialog that fails to load is never seen.
std::vector<DWORD> Plantilla(const diseno::Ventana& ventana, DWORD estilo, DWORD estiloExtendido);

// Places the window so that its client area has the design's place and size at the window's DPI,
// whole on the monitor's work area.
void PonerCliente(HWND ventana, const diseno::Rect& cliente);

// Creates the design's controls in `ventana`, in the order Tab follows on Windows (by tab index,
// the controls that have none last): class and styles by their kind, text, selection; then lays
// them out for the window's DPI.
void CrearControles(HWND ventana, const diseno::Ventana& diseno, ObjetosGdi& objetos);

// Places and sizes the controls, their fonts and the picture for that DPI. The fonts and the
// picture are kept in `objetos`.
void Maquetar(HWND ventana, const diseno::Ventana& diseno, ObjetosGdi& objetos, UINT ppp);

// WM_DPICHANGED: laid out again for the new DPI, at the place that Windows suggests.
void CambiarPpp(HWND ventana, const diseno::Ventana& diseno, ObjetosGdi& objetos, WPARAM w, LPARAM l);

// The keyboard focus's first stop: the control that Tab reaches first, given the focus through the
// dialog manager, so that a push button there is the one that Enter presses.
void EnfocarPrimero(HWND ventana);

// The window procedure's answers that come from the design:
// WM_CTLCOLORSTATIC and WM_CTLCOLORBTN: the control's colours, the standard ones where it has none;
// WM_CTLCOLORDLG: a dialog's background;
LRESULT Colorear(HWND ventana, UINT mensaje, WPARAM w, LPARAM l, const diseno::Ventana& diseno, ObjetosGdi& objetos);

// The object behind a dialog of the program, as its creation handed it over (WM_INITDIALOG
// carries it); null for the messages that come before.
template <typename Objeto> Objeto* ObjetoDeDialogo(HWND ventana, UINT mensaje, LPARAM l)
{
    if (mensaje == WM_INITDIALOG)
        SetWindowLongPtrW(ventana, DWLP_USER, l);
    return reinterpret_cast<Objeto*>(GetWindowLongPtrW(ventana, DWLP_USER));
}
