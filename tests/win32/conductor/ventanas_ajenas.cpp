/*
 * Reads and drives another process's windows from outside: their text and class, their places in
 * screen and client coordinates, the focus and active window from the thread's GUI info, and input
 * posted to the focused window. Esperar polls a condition while pumping this thread's messages,
 * which is how out-of-context WinEvent callbacks get to run. The searches pass a Busqueda through
 * EnumThreadWindows or EnumChildWindows as the LPARAM, and each callback stops the enumeration at
 * its first match.
 */
#include "ventanas_ajenas.h"

#include "comprobar.h"
#include "texto_win32.h"

#include <vector>

bool Esperar(const std::function<bool()>& condicion, DWORD milisegundos)
{
    // The deadline is absolute. The condition is checked before the clock, so false comes back
    // only when a check fails after the deadline.
    const ULONGLONG limite = GetTickCount64() + milisegundos;
    while (!condicion()) {
        if (GetTickCount64() > limite)
            return false;
        // Waiting lets in what is sent to this thread: the events of a WinEvent hook.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG mensaje;
        // Every queued message is dispatched before the next check, so the hook callbacks queued
        // meanwhile have already run.
        while (PeekMessageW(&mensaje, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&mensaje);
    }
    return true;
}

std::string Texto(HWND ventana)
{
    // Text beyond 4095 characters is cut. GetWindowTextW returns the count without the terminator,
    // and 0 on failure, which gives an empty string.
    std::vector<wchar_t> texto(4096);
    const int n = GetWindowTextW(ventana, texto.data(), static_cast<int>(texto.size()));
    return Utf8(std::wstring_view(texto.data(), static_cast<size_t>(n)));
}

std::wstring Clase(HWND ventana)
{
    wchar_t clase[256] = {};
    GetClassNameW(ventana, clase, 256);
    return clase;
}

RECT LugarEnCliente(HWND control, HWND ventana)
{
    RECT r{};
    GetWindowRect(control, &r);
    // Maps the two screen corners into coordinates relative to ventana's client origin.
    MapWindowPoints(HWND_DESKTOP, ventana, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT Cliente(HWND ventana)
{
    RECT r{};
    GetClientRect(ventana, &r);
    // The reverse mapping turns the client rectangle, which starts at 0,0, into screen
    // coordinates.
    MapWindowPoints(ventana, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

namespace {

GUITHREADINFO Info(DWORD hilo)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // On failure the zero-initialized struct is returned, so Foco and Activa give null.
    GetGUIThreadInfo(hilo, &info);
    return info;
}

} // namespace

HWND Foco(DWORD hilo)
{
    return Info(hilo).hwndFocus;
}

HWND Activa(DWORD hilo)
{
    return Info(hilo).hwndActive;
}

void Tecla(DWORD hilo, UINT tecla)
{
    HWND foco = Foco(hilo);
    Exigir(foco != nullptr, "ninguna ventana del programa tiene el foco para la tecla " + std::to_string(tecla));
    // The scan code goes in bits 16-23 of lParam, next to a repeat count of 1 in bits 0-15, as a
    // real keystroke carries them.
    const LPARAM escaneo = static_cast<LPARAM>(MapVirtualKeyW(tecla, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(foco, WM_KEYDOWN, tecla, 1 | escaneo);
    // Bits 30 (the key was down) and 31 (being released) are both set for a key release.
    PostMessageW(foco, WM_KEYUP, tecla, 1 | escaneo | (LPARAM{1} << 30) | (LPARAM{1} << 31));
}

void TeclaAlt(DWORD hilo, wchar_t letra)
{
    HWND foco = Foco(hilo);
    Exigir(foco != nullptr, "ninguna ventana del programa tiene el foco para Alt");
    // Bit 29 is the context code that says Alt is held. Only WM_SYSCHAR is posted, with no
    // WM_SYSKEYDOWN before it.
    PostMessageW(foco, WM_SYSCHAR, letra, 1 | (LPARAM{1} << 29));
}

void Clic(HWND boton)
{
    // Posted rather than sent, so this returns before the button acts, and any check of the result
    // has to wait.
    PostMessageW(boton, BM_CLICK, 0, 0);
}

namespace {

struct Busqueda {
    std::wstring clase;
    std::string texto;
    HWND hallada = nullptr;
};

BOOL CALLBACK PorClase(HWND ventana, LPARAM datos)
{
    auto* busqueda = reinterpret_cast<Busqueda*>(datos);
    // Hidden windows of the right class are passed over; returning FALSE ends the enumeration at
    // the first match.
    if (IsWindowVisible(ventana) && Clase(ventana) == busqueda->clase) {
        busqueda->hallada = ventana;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK PorTexto(HWND ventana, LPARAM datos)
{
    auto* busqueda = reinterpret_cast<Busqueda*>(datos);
    // Visibility is not checked here, and EnumChildWindows also reaches grandchildren.
    if (Texto(ventana) == busqueda->texto) {
        busqueda->hallada = ventana;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK Describir(HWND ventana, LPARAM datos)
{
    auto& descripcion = *reinterpret_cast<std::string*>(datos);
    descripcion.append(" ").append(Utf8(Clase(ventana))).append(" «").append(Texto(ventana)).append("»");
    descripcion.append(IsWindowVisible(ventana) ? ";" : " (oculta);");
    return TRUE;
}

} // namespace

std::string DescribirVentanas(DWORD hilo)
{
    std::string descripcion;
    EnumThreadWindows(hilo, Describir, reinterpret_cast<LPARAM>(&descripcion));
    return descripcion;
}

HWND VentanaDelHilo(DWORD hilo, const std::wstring& clase)
{
    // hallada stays null when nothing matches.
    Busqueda busqueda{clase, {}};
    EnumThreadWindows(hilo, PorClase, reinterpret_cast<LPARAM>(&busqueda));
    return busqueda.hallada;
}

HWND HijoConTexto(HWND ventana, const std::string& texto)
{
    Busqueda busqueda{{}, texto};
    EnumChildWindows(ventana, PorTexto, reinterpret_cast<LPARAM>(&busqueda));
    return busqueda.hallada;
}
