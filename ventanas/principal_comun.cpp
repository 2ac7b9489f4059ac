/*
 * Holds the main-window logic shared by every front end. CargarPantallaInicial is the load event:
 * it sets the introduction text, then hides the three options and the score through VentanaTest,
 * in that order. NombreControl maps each control to its design name, and two guards throw
 * std::invalid_argument for controls an operation does not accept.
 */
#include "principal_comun.h"

#include "textos_ventanas.h"

#include <stdexcept>

namespace ventanas {

void CargarPantallaInicial(VentanaTest& ventana)
{
    ventana.FijarTexto(ControlTest::Etiqueta, TextoIntroduccion);
    ventana.FijarVisible(ControlTest::Option1, false);
    ventana.FijarVisible(ControlTest::Option2, false);
    ventana.FijarVisible(ControlTest::Option3, false);
    ventana.FijarVisible(ControlTest::LbPuntuacion, false);
}

std::string_view NombreControl(ControlTest control)
{
    switch (control) {
    case ControlTest::Imagen:
        return "Imagen";
    case ControlTest::Boton:
        return "Boton";
    case ControlTest::LbPuntuacion:
        return "LbPuntuacion";
    case ControlTest::Etiqueta:
        return "Etiqueta";
    case ControlTest::Option1:
        return "Option1";
    case ControlTest::Option2:
        return "Option2";
    case ControlTest::Option3:
        return "Option3";
    }
    // Reached only for a value that is none of the named controls.
    throw std::invalid_argument("control desconocido");
}

void ComprobarOpcion(ControlTest control)
{
    // Used before reading whether an answer is checked.
    if (control != ControlTest::Option1 && control != ControlTest::Option2 && control != ControlTest::Option3)
        throw std::invalid_argument("el control no es una opción");
}

void ComprobarConTexto(ControlTest control)
{
    if (control == ControlTest::Imagen)
        throw std::invalid_argument("la imagen no tiene texto");
}

} // namespace ventanas
