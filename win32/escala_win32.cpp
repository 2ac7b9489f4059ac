/*
 * Converts the design's 96-DPI geometry to a window's DPI. MarcoEnPantalla also turns a design
 * client rectangle into an outer window rectangle placed on a monitor. The Windows 10 functions
 * are looked up once each and kept in static locals, and each one has a fallback for when it is
 * missing or fails.
 */
#include "escala_win32.h"

#include "lugar_en_pantalla.h"

#include <vector>

namespace {

// Functions of Windows 10 and later, looked up so that the program still starts on older ones.
template <typename Funcion> Funcion DeUser32(const char* nombre)
{
    // The result is null when user32 does not export the name, and callers then take the older
    // path.
    return reinterpret_cast<Funcion>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), nombre)));
}

DWORD Estilo(HWND ventana, int cual)
{
    return static_cast<DWORD>(GetWindowLongPtrW(ventana, cual));
}

diseno::Rect DeRect(const RECT& r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Every monitor's work area: the screen without the task bar and the desktop's tool bars.
BOOL CALLBACK AnadirArea(HMONITOR monitor, HDC, LPRECT, LPARAM lista)
{
    MONITORINFO informacion{};
    informacion.cbSize = sizeof informacion;
    if (GetMonitorInfoW(monitor, &informacion))
        reinterpret_cast<std::vector<diseno::Rect>*>(lista)->push_back(DeRect(informacion.rcWork));
    return TRUE;
}

} // namespace

UINT PuntosDelSistema()
{
    HDC pantalla = GetDC(nullptr);
    const int ppp = pantalla ? GetDeviceCaps(pantalla, LOGPIXELSY) : 0;
    if (pantalla)
        ReleaseDC(nullptr, pantalla);
    // Returns 96 when there is no screen DC or no positive value.
    return ppp > 0 ? static_cast<UINT>(ppp) : USER_DEFAULT_SCREEN_DPI;
}

UINT PuntosPorPulgada(HWND ventana)
{
    static const auto deVentana = DeUser32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    // GetDpiForWindow answers 0 for a handle it rejects, which also falls back to the system's
    // DPI.
    const UINT ppp = deVentana ? deVentana(ventana) : 0;
    return ppp ? ppp : PuntosDelSistema();
}

int Escalar(int valor, UINT ppp)
{
    // MulDiv rounds to nearest: 10 at 120 DPI is 12.5, which gives 13.
    return MulDiv(valor, static_cast<int>(ppp), USER_DEFAULT_SCREEN_DPI);
}

RECT Escalar(const diseno::Rect& r, UINT ppp)
{
    return {Escalar(r.x, ppp), Escalar(r.y, ppp), Escalar(r.x + r.ancho, ppp), Escalar(r.y + r.alto, ppp)};
}

RECT MarcoEnPantalla(HWND ventana, const diseno::Rect& cliente, UINT ppp)
{
    const int x = Escalar(cliente.x, ppp);
    const int y = Escalar(cliente.y, ppp);
    RECT marco{x, y, x + Escalar(cliente.ancho, ppp), y + Escalar(cliente.alto, ppp)};
    static const auto ajustar = DeUser32<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    const DWORD estilo = Estilo(ventana, GWL_STYLE);
    const DWORD extendido = Estilo(ventana, GWL_EXSTYLE);
    // The older call measures the frame at the system's DPI, not at ppp.
    if (!ajustar || !ajustar(&marco, estilo, FALSE, extendido, ppp))
        AdjustWindowRectEx(&marco, estilo, FALSE, extendido);

    std::vector<diseno::Rect> areas;
    EnumDisplayMonitors(nullptr, nullptr, AnadirArea, reinterpret_cast<LPARAM>(&areas));
    const diseno::Rect lugar = diseno::LugarEnPantalla(DeRect(marco), areas);
    // Only the position moves; the size found above is kept.
    OffsetRect(&marco, lugar.x - marco.left, lugar.y - marco.top);
    return marco;
}
