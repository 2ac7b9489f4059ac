#pragma once

#include "modelo_ventana.h"

#include <windows.h>

#include <exception>
#include <string>

// The window's model (testkit/modelo_ventana.h) as the driver uses it: it runs its own session on
// it, press for press, and compares the program's window with it.
class Modelo : public ModeloVentana {
public:
    using ModeloVentana::ModeloVentana;
    using ModeloVentana::Marcar;

    void Marcar(ControlTest opcion)
    {
        Marcar(opcion == ControlTest::Option1 ? 1 : opcion == ControlTest::Option2 ? 2 : 3);
    }

    // One press of the session, and the error that ended it, if one did.
    std::exception_ptr Avanzar(SesionTest& sesion);

    // What differs between the model and the window, control by control; empty when nothing.
    std::string Diferencias(HWND ventana) const;
};
