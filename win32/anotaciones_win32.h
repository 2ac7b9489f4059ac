#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

// What the system's accessibility services tell screen readers of our windows beyond what the
// standard controls tell by themselves (Windows' dynamic annotation, IAccPropServices: UI
// Automation's proxy for the controls reads the same). A system that lacks the service or any of
// its calls (an older Windows; Wine answers E_NOTIMPL) is left alone: the program goes on.
class Anotaciones {
public:
    // Needs COM started on the thread (EjecutarPrograma does).
    Anotaciones();
    ~Anotaciones();
    Anotaciones(const Anotaciones&) = delete;
    Anotaciones& operator=(const Anotaciones&) = delete;

    // A live region: a screen reader speaks its text when the program says it changed (Narrador),
    // after what it is saying (polite) or at once (assertive).
    void RegionViva(HWND control, bool urgente);
    // The role a screen reader gives the window (one of ROLE_SYSTEM_*).
    void Rol(HWND ventana, long rol);
    // A description read after the window's name; empty takes it away.
    void Descripcion(HWND ventana, const std::wstring& texto);

private:
    void Anotar(HWND ventana, const GUID& propiedad);

    IAccPropServices* m_servicios = nullptr;
    // What was set, taken away again before the service goes (annotations outlive windows).
    std::vector<std::pair<HWND, GUID>> m_anotadas;
};
