#include "comprobar.h"
#include "conductor.h"
#include "diseno_ventanas.h"
#include "sesion.h"
#include "ventanas_ajenas.h"

#include <algorithm>
#include <cstdlib>

HWND Hijo(HWND ventana, const diseno::Ventana& diseno, std::string_view nombre)
{
    return GetDlgItem(ventana, diseno::Buscar(diseno, nombre).id);
}

HWND Hijo(HWND ventana, ControlTest control)
{
    return Hijo(ventana, diseno::Principal, NombreControl(control));
}

namespace {

std::string Rect(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x"
        + std::to_string(r.bottom - r.top);
}

int Escalar(int valor, UINT ppp)
{
    return MulDiv(valor, static_cast<int>(ppp), 96);
}

// Each edge within a pixel of the other's: scaling rounds each one on its own.
bool Cerca(const RECT& a, const RECT& b, int margen = 1)
{
    return std::abs(a.left - b.left) <= margen && std::abs(a.top - b.top) <= margen
        && std::abs(a.right - b.right) <= margen && std::abs(a.bottom - b.bottom) <= margen;
}

// Where the whole window belongs: its client area at the design's place at that scale, with the
// frame it has around it, moved the least that brings it whole into the monitor's work area.
RECT MarcoEsperado(HWND ventana, const diseno::Rect& c, UINT ppp)
{
    RECT marco{};
    GetWindowRect(ventana, &marco);
    const RECT cliente = Cliente(ventana);
    RECT esperado{Escalar(c.x, ppp) - (cliente.left - marco.left), Escalar(c.y, ppp) - (cliente.top - marco.top),
        Escalar(c.x + c.ancho, ppp) + (marco.right - cliente.right),
        Escalar(c.y + c.alto, ppp) + (marco.bottom - cliente.bottom)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(ventana, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    OffsetRect(
        &esperado, std::min<LONG>(0, area.right - esperado.right), std::min<LONG>(0, area.bottom - esperado.bottom));
    OffsetRect(&esperado, std::max<LONG>(0, area.left - esperado.left), std::max<LONG>(0, area.top - esperado.top));
    return esperado;
}

} // namespace

void ComprobarDiseno(HWND ventana, const diseno::Ventana& diseno, UINT ppp)
{
    const std::string nombre(diseno.nombre);
    const diseno::Rect& c = diseno.cliente;
    const RECT cliente = Cliente(ventana);
    Comprobar(std::abs(cliente.right - cliente.left - Escalar(c.ancho, ppp)) <= 1
            && std::abs(cliente.bottom - cliente.top - Escalar(c.alto, ppp)) <= 1,
        "tamaño de " + nombre + " a " + std::to_string(ppp) + " ppp: " + Rect(cliente));
    // A window just shown may still be on its way to its place, as the window manager answers
    // its request: the place checked is the one it comes to rest at.
    RECT marco{};
    Esperar([&] { return GetWindowRect(ventana, &marco) && Cerca(marco, MarcoEsperado(ventana, c, ppp)); }, 3000);
    GetWindowRect(ventana, &marco);
    const RECT esperado = MarcoEsperado(ventana, c, ppp);
    Comprobar(Cerca(marco, esperado), "lugar de " + nombre + ": " + Rect(marco) + " en lugar de " + Rect(esperado));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(ventana, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT dentro{};
    IntersectRect(&dentro, &marco, &monitor.rcWork);
    const bool cabe = Escalar(c.alto, ppp) < monitor.rcWork.bottom - monitor.rcWork.top;
    Comprobar(!cabe || EqualRect(&dentro, &marco), nombre + " no está entera en la pantalla: " + Rect(marco));
    for (const diseno::Control& control : diseno.controles) {
        HWND hijo = GetDlgItem(ventana, control.id);
        const std::string que = nombre + "." + std::string(control.nombre);
        Exigir(hijo != nullptr, "falta " + que);
        const LONG_PTR estilo = GetWindowLongPtrW(hijo, GWL_STYLE);
        const bool boton = lstrcmpiW(Clase(hijo).c_str(), L"Button") == 0;
        const bool estatico = lstrcmpiW(Clase(hijo).c_str(), L"Static") == 0;
        bool clase = false;
        switch (control.clase) {
        case diseno::Clase::Marco:
            clase = boton && (estilo & BS_TYPEMASK) == BS_GROUPBOX;
            break;
        case diseno::Clase::Opcion:
            clase = boton && (estilo & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
            break;
        case diseno::Clase::Boton: {
            // Only the design's default button is pressed by Enter wherever the focus is; the
            // dialog manager draws another push button as the default one while it has the focus,
            // as Enter presses it then.
            const bool predeterminado
                = control.predeterminado || hijo == Foco(GetWindowThreadProcessId(ventana, nullptr));
            clase = boton && (estilo & BS_TYPEMASK) == (predeterminado ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            break;
        }
        case diseno::Clase::Imagen:
            clase = estatico && (estilo & SS_TYPEMASK) == SS_BITMAP;
            break;
        case diseno::Clase::Contenedor:
        case diseno::Clase::Etiqueta:
            clase = estatico && (estilo & SS_TYPEMASK) == SS_LEFT;
            break;
        }
        Comprobar(clase, "clase o estilo de " + que);
        const diseno::Rect& r = control.enVentana;
        RECT esperadoControl{
            Escalar(r.x, ppp), Escalar(r.y, ppp), Escalar(r.x + r.ancho, ppp), Escalar(r.y + r.alto, ppp)};
        // A container takes no room, so that it paints nothing over the frames it holds.
        if (control.clase == diseno::Clase::Contenedor)
            esperadoControl = {esperadoControl.left, esperadoControl.top, esperadoControl.left, esperadoControl.top};
        const RECT lugar = LugarEnCliente(hijo, ventana);
        Comprobar(Cerca(lugar, esperadoControl), "lugar de " + que + ": " + Rect(lugar));
    }
}

// On Windows a window has a task-bar button when it is unowned and no tool window, or when it
// asks for one.
void ComprobarBarraYOrden(HWND ventana, const std::string& que)
{
    const LONG_PTR extendido = GetWindowLongPtrW(ventana, GWL_EXSTYLE);
    const bool conDueno = GetWindow(ventana, GW_OWNER) != nullptr;
    Comprobar(!(extendido & WS_EX_APPWINDOW) && (conDueno || (extendido & WS_EX_TOOLWINDOW)),
        que + " tiene botón en la barra de tareas");
    Comprobar(!(extendido & WS_EX_TOPMOST), que + " está siempre encima");
}

void Coinciden(HWND ventana, const Modelo& modelo, const std::string& cuando)
{
    if (!Esperar([&] { return modelo.Diferencias(ventana).empty(); }))
        Exigir(false, cuando + ":" + modelo.Diferencias(ventana));
}
