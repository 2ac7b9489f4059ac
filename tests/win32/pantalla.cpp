/*
 * Checks a live Win32 window against its design description. Children are found by the design's
 * control name through its dialog id. ComprobarDiseno compares the client area and each control's
 * class, style and place with the design. ComprobarBarraYOrden checks the window has no task-bar
 * button and is not topmost. Coinciden waits until a model reports no differences from the window.
 */
#include "comprobar.h"
#include "conductor.h"
#include "diseno_ventanas.h"
#include "sesion.h"
#include "ventanas_ajenas.h"

HWND Hijo(HWND ventana, const diseno::Ventana& diseno, std::string_view nombre)
{
    return GetDlgItem(ventana, diseno::Buscar(diseno, nombre).id);
}

HWND Hijo(HWND ventana, ControlTest control)
{
    return Hijo(ventana, diseno::Principal, NombreControl(control));
}

namespace {

// Writes the rectangle as "left,top widthxheight", so {10,20,110,70} gives "10,20 100x50".
// Comparing these strings also yields the text that goes into the failure message.
std::string Rect(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x"
        + std::to_string(r.bottom - r.top);
}

} // namespace

void ComprobarDiseno(HWND ventana, const diseno::Ventana& diseno)
{
    const std::string nombre(diseno.nombre);
    const diseno::Rect& c = diseno.cliente;
    const RECT cliente = Cliente(ventana);
    // The design's rectangle is given as origin and size, so it is turned into a RECT's edges
    // before comparing.
    Comprobar(
        Rect(cliente) == Rect({c.x, c.y, c.x + c.ancho, c.y + c.alto}), "lugar de " + nombre + ": " + Rect(cliente));
    for (const diseno::Control& control : diseno.controles) {
        HWND hijo = GetDlgItem(ventana, control.id);
        const std::string que = nombre + "." + std::string(control.nombre);
        Exigir(hijo != nullptr, "falta " + que);
        const LONG_PTR estilo = GetWindowLongPtrW(hijo, GWL_STYLE);
        // Windows class names are case-insensitive, hence lstrcmpiW rather than an exact
        // comparison.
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
        case diseno::Clase::Boton:
            // Only the design's default button is pressed by Enter wherever the focus is.
            clase = boton && (estilo & BS_TYPEMASK) == (control.predeterminado ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            break;
        case diseno::Clase::Imagen:
            clase = estatico && (estilo & SS_TYPEMASK) == SS_BITMAP;
            break;
        case diseno::Clase::Contenedor:
        case diseno::Clase::Etiqueta:
            // Containers and labels share one expected style, a plain left-aligned static.
            clase = estatico && (estilo & SS_TYPEMASK) == SS_LEFT;
            break;
        }
        Comprobar(clase, "clase o estilo de " + que);
        const diseno::Rect& r = control.enVentana;
        // A container takes no room, so that it paints nothing over the frames it holds.
        const bool vacio = control.clase == diseno::Clase::Contenedor;
        // A container is expected at its design origin with zero width and height.
        const RECT esperado{r.x, r.y, r.x + (vacio ? 0 : r.ancho), r.y + (vacio ? 0 : r.alto)};
        const RECT lugar = LugarEnCliente(hijo, ventana);
        Comprobar(Rect(lugar) == Rect(esperado), "lugar de " + que + ": " + Rect(lugar));
    }
}

// On Windows a window has a task-bar button when it is unowned and no tool window, or when it
// asks for one.
void ComprobarBarraYOrden(HWND ventana, const std::string& que)
{
    const LONG_PTR extendido = GetWindowLongPtrW(ventana, GWL_EXSTYLE);
    const bool conDueno = GetWindow(ventana, GW_OWNER) != nullptr;
    // Fails when WS_EX_APPWINDOW is set, or when the window is unowned without WS_EX_TOOLWINDOW.
    Comprobar(!(extendido & WS_EX_APPWINDOW) && (conDueno || (extendido & WS_EX_TOOLWINDOW)),
        que + " tiene botón en la barra de tareas");
    Comprobar(!(extendido & WS_EX_TOPMOST), que + " está siempre encima");
}

void Coinciden(HWND ventana, const Modelo& modelo, const std::string& cuando)
{
    // Diferencias is called again after the wait so the message reports the latest differences.
    if (!Esperar([&] { return modelo.Diferencias(ventana).empty(); }))
        Exigir(false, cuando + ":" + modelo.Diferencias(ventana));
}
