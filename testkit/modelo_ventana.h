#pragma once

#include "diseno.h"
#include "diseno_ventanas.h"
#include "sesion.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

// What a main window must show: its design's controls, changed by the window operations that the
// engine's session performs, as a real window would be. Plain C++: the native tests, the Windows
// test program and the web tests' transcription all hold their windows against this one model.
class ModeloVentana : public VentanaTest {
public:
    struct Estado {
        std::string texto;
        bool visible = true;
        bool marcada = false;
        bool quitado = false; // destroyed from outside: every operation on it fails
    };

    explicit ModeloVentana(const diseno::Ventana& diseno = diseno::Principal)
        : m_diseno(diseno)
    {
        for (const diseno::Control& control : diseno.controles)
            m_controles[std::string(control.nombre)] = {std::string(control.texto), true, control.marcada, false};
    }

    // The player's acts: selecting answer n (1 to 3; 0: none), a control destroyed from outside,
    // the rating dialog closed.
    void Marcar(int n)
    {
        for (int k = 1; k <= 3; ++k)
            (*this)[NombreControl(Opcion(k))].marcada = k == n;
    }
    void Quitar(ControlTest control) { (*this)[NombreControl(control)].quitado = true; }
    void CerrarResultado() { m_resultado.clear(); }

    // The answer selected (1 to 3), 0 when none is.
    int Marcada() const
    {
        for (int k = 1; k <= 3; ++k)
            if (m_controles.at(std::string(NombreControl(Opcion(k)))).marcada)
                return k;
        return 0;
    }

    static ControlTest Opcion(int n)
    {
        return n == 1 ? ControlTest::Option1 : n == 2 ? ControlTest::Option2 : ControlTest::Option3;
    }

    const diseno::Ventana& Diseno() const { return m_diseno; }
    const std::map<std::string, Estado>& Controles() const { return m_controles; }
    Estado& operator[](std::string_view nombre) { return m_controles.at(std::string(nombre)); }
    // The rating dialog's text while it is shown; empty when it is not.
    const std::string& Resultado() const { return m_resultado; }
    bool Cerrada() const { return m_cerrada; }

    void FijarTexto(ControlTest control, std::string_view texto) override { Control(control).texto = texto; }
    void FijarVisible(ControlTest control, bool visible) override { Control(control).visible = visible; }
    bool EstaMarcada(ControlTest opcion) override { return Control(opcion).marcada; }
    void MostrarResultado(std::string_view texto) override { m_resultado = texto; }
    void CerrarPrincipal() override { m_cerrada = true; }

private:
    Estado& Control(ControlTest control)
    {
        Estado& estado = (*this)[NombreControl(control)];
        // A window that no longer exists is an invalid argument to any operation on it.
        if (estado.quitado)
            throw std::invalid_argument("control desconocido");
        return estado;
    }

    const diseno::Ventana& m_diseno;
    std::map<std::string, Estado> m_controles;
    std::string m_resultado;
    bool m_cerrada = false;
};
