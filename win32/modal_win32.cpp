/*
 * Makes one window modal by hand for the calling thread. Every enabled top-level window of the
 * thread other than it is disabled and remembered. A nested message loop then runs, with dialog
 * keyboard handling, until the window is destroyed, and only the windows it disabled are enabled
 * again. FocoGuardado, used apart from this, records the active window and the focus when built
 * and restores them when destroyed.
 */
#include "modal_win32.h"

#include "diseno_win32.h"

#include <vector>

namespace {

struct Desactivadas {
    HWND modal;
    std::vector<HWND> ventanas;
};

BOOL CALLBACK Desactivar(HWND ventana, LPARAM datos)
{
    auto* desactivadas = reinterpret_cast<Desactivadas*>(datos);
    // A window that is already disabled is not recorded, so it stays disabled afterwards.
    if (ventana != desactivadas->modal && IsWindowEnabled(ventana)) {
        desactivadas->ventanas.push_back(ventana);
        EnableWindow(ventana, FALSE);
    }
    return TRUE;
}

} // namespace

FocoGuardado::FocoGuardado()
    : m_activa(GetActiveWindow())
    , m_foco(GetFocus())
{
}

FocoGuardado::~FocoGuardado()
{
    if (!m_activa || !IsWindow(m_activa) || !IsWindowVisible(m_activa) || !IsWindowEnabled(m_activa))
        return;
    SetActiveWindow(m_activa);
    if (m_foco && IsWindow(m_foco) && IsWindowVisible(m_foco) && IsWindowEnabled(m_foco))
        SetFocus(m_foco);
}

void MostrarModal(HWND ventana)
{
    Desactivadas desactivadas{ventana, {}};
    EnumThreadWindows(GetCurrentThreadId(), Desactivar, reinterpret_cast<LPARAM>(&desactivadas));
    ShowWindow(ventana, SW_SHOW);
    EnfocarPrimero(ventana);
    MSG mensaje{};
    bool salir = false;
    while (IsWindow(ventana)) {
        // Zero is WM_QUIT and -1 an error; either ends the loop, and the quit is posted again
        // after the windows are enabled, so the outer loop ends too.
        if (GetMessageW(&mensaje, nullptr, 0, 0) <= 0) {
            salir = true;
            break;
        }
        if (!IsDialogMessageW(ventana, &mensaje)) {
            TranslateMessage(&mensaje);
            DispatchMessageW(&mensaje);
        }
    }
    for (HWND desactivada : desactivadas.ventanas)
        if (IsWindow(desactivada))
            EnableWindow(desactivada, TRUE);
    if (salir)
        PostQuitMessage(static_cast<int>(mensaje.wParam));
}
