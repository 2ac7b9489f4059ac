#pragma once

#include "sesion.h"
#include "sesion.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The line that the recorder writes down for setting a control's text.
inline std::string Texto(std::string_view control, std::string_view texto)
{
    return "FijarTexto " + std::string(control) + " " + std::string(texto);
}

// A VentanaTest that writes down every call as one line ("FijarTexto Boton Siguiente"), answers the
// option queries from the selection that the test sets, and can be told to fail at a given call.
class VentanaGrabadora : public VentanaTest {
public:
    // 0: nothing selected; 1 to 3: that option.
    int m_marcada = 1;
    std::vector<std::string> m_llamadas;
    // Returns true for the call (as written down) that must fail; the call is still written down.
    std::function<bool(const std::string&)> m_fallarSi;

    static std::string Nombre(ControlTest control) { return std::string(NombreControl(control)); }

    void FijarTexto(ControlTest control, std::string_view texto) override { Anotar(Texto(Nombre(control), texto)); }
    void FijarVisible(ControlTest control, bool visible) override
    {
        Anotar("FijarVisible " + Nombre(control) + (visible ? " true" : " false"));
    }
    bool EstaMarcada(ControlTest opcion) override
    {
        Anotar("EstaMarcada " + Nombre(opcion));
        return (opcion == ControlTest::Option1 && m_marcada == 1) || (opcion == ControlTest::Option2 && m_marcada == 2)
            || (opcion == ControlTest::Option3 && m_marcada == 3);
    }
    void MostrarResultado(std::string_view texto) override { Anotar("MostrarResultado " + std::string(texto)); }
    void CerrarPrincipal() override { Anotar("CerrarPrincipal"); }

private:
    void Anotar(std::string llamada)
    {
        m_llamadas.push_back(std::move(llamada));
        if (m_fallarSi && m_fallarSi(m_llamadas.back()))
            throw std::runtime_error("fallo provocado en " + m_llamadas.back());
    }
};
