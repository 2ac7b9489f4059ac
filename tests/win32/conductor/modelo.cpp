/*
 * Advances the model's own session one press at a time and compares the model with the program's
 * live window. Avanzar hands back any exception from a press as a value rather than letting it
 * unwind. Diferencias walks the design's controls, finds each child by its dialog id, and gathers
 * every mismatch into one report string.
 */
#include "modelo.h"

#include "sesion.h"
#include "ventanas_ajenas.h"

std::exception_ptr Modelo::Avanzar(SesionTest& sesion)
{
    try {
        sesion.Avanzar();
    } catch (...) {
        // Captures whatever was thrown, of any type, so the driver can report it after the press.
        return std::current_exception();
    }
    return nullptr;
}

std::string Modelo::Diferencias(HWND ventana) const
{
    std::string diferencias;
    for (const diseno::Control& control : Diseno().controles) {
        // at throws when the model has no state under a design control's name, so the design and
        // the model must list the same names.
        const Estado& esperado = Controles().at(std::string(control.nombre));
        if (esperado.quitado)
            continue;
        HWND hijo = GetDlgItem(ventana, control.id);
        const std::string nombre(control.nombre);
        if (!hijo) {
            diferencias += " " + nombre + ": no existe;";
            continue;
        }
        // Images are not compared by text, only by visibility.
        if (control.clase != diseno::Clase::Imagen && Texto(hijo) != esperado.texto)
            diferencias += " " + nombre + ": «" + Texto(hijo) + "» en lugar de «" + esperado.texto + "»;";
        // The control's own flag: whether it shows once its window does.
        const bool visible = (GetWindowLongPtrW(hijo, GWL_STYLE) & WS_VISIBLE) != 0;
        if (visible != esperado.visible)
            diferencias += " " + nombre + (esperado.visible ? ": oculto;" : ": visible;");
        if (control.clase == diseno::Clase::Opcion
            && (SendMessageW(hijo, BM_GETCHECK, 0, 0) == BST_CHECKED) != esperado.marcada)
            diferencias += " " + nombre + (esperado.marcada ? ": sin marcar;" : ": marcada;");
    }
    return diferencias;
}
