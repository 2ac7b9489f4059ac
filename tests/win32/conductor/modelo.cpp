#include "modelo.h"

#include "sesion.h"
#include "ventanas_ajenas.h"

#include <stdexcept>

Modelo::Modelo(const diseno::Ventana& diseno)
    : m_diseno(diseno)
{
    for (const diseno::Control& control : diseno.controles)
        m_controles[std::string(control.nombre)] = {std::string(control.texto), true, control.marcada, false};
}

Modelo::Estado& Modelo::Control(ControlTest control)
{
    Estado& estado = (*this)[NombreControl(control)];
    // A window that no longer exists is an invalid argument to any operation on it.
    if (estado.quitado)
        throw std::invalid_argument("control desconocido");
    return estado;
}

void Modelo::Marcar(ControlTest opcion)
{
    for (ControlTest otra : {ControlTest::Option1, ControlTest::Option2, ControlTest::Option3})
        (*this)[NombreControl(otra)].marcada = otra == opcion;
}

void Modelo::Quitar(ControlTest control)
{
    (*this)[NombreControl(control)].quitado = true;
}

std::exception_ptr Modelo::Avanzar(SesionTest& sesion)
{
    try {
        sesion.Avanzar();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

void Modelo::FijarTexto(ControlTest control, std::string_view texto)
{
    Control(control).texto = texto;
}

void Modelo::FijarVisible(ControlTest control, bool visible)
{
    Control(control).visible = visible;
}

bool Modelo::EstaMarcada(ControlTest opcion)
{
    return Control(opcion).marcada;
}

void Modelo::MostrarResultado(std::string_view texto)
{
    m_resultado = texto;
}

void Modelo::CerrarPrincipal() { }

std::string Modelo::Diferencias(HWND ventana) const
{
    std::string diferencias;
    for (const diseno::Control& control : m_diseno.controles) {
        const Estado& esperado = m_controles.at(std::string(control.nombre));
        if (esperado.quitado)
            continue;
        HWND hijo = GetDlgItem(ventana, control.id);
        const std::string nombre(control.nombre);
        if (!hijo) {
            diferencias += " " + nombre + ": no existe;";
            continue;
        }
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
