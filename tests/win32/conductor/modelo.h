#pragma once

#include "diseno.h"
#include "sesion.h"

#include <windows.h>

#include <exception>
#include <map>
#include <string>
#include <string_view>

// What a window must show: its design's controls, changed by the same operations that the
// program's session performs on the real main window. The driver runs its own session on it,
// press for press, and compares the program's window with it.
class Modelo : public VentanaTest {
public:
    struct Estado {
        std::string texto;
        bool visible = true;
        bool marcada = false;
        bool quitado = false; // destroyed from outside: every operation on it fails
    };

    explicit Modelo(const diseno::Ventana& diseno);

    // The user's acts: selecting an answer, a control destroyed from outside.
    void Marcar(ControlTest opcion);
    void Quitar(ControlTest control);

    // One press of the session, and the error that ended it, if one did.
    std::exception_ptr Avanzar(SesionTest& sesion);

    // What differs between the model and the window, control by control; empty when nothing.
    std::string Diferencias(HWND ventana) const;

    const std::string& Resultado() const { return m_resultado; }
    Estado& operator[](std::string_view nombre) { return m_controles.at(std::string(nombre)); }

    void FijarTexto(ControlTest control, std::string_view texto) override;
    void FijarVisible(ControlTest control, bool visible) override;
    bool EstaMarcada(ControlTest opcion) override;
    void MostrarResultado(std::string_view texto) override;
    void CerrarPrincipal() override;

private:
    Estado& Control(ControlTest control);

    const diseno::Ventana& m_diseno;
    std::map<std::string, Estado> m_controles;
    std::string m_resultado;
};
