#pragma once

#include "modelo_ventana.h"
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

// The main window's model that also writes down every call as one line ("FijarTexto Boton
// Siguiente") and can be told to fail at a given call. The selection is the model's (Marcar).
class VentanaGrabadora : public ModeloVentana {
public:
    std::vector<std::string> m_llamadas;
    // Returns true for the call (as written down) that must fail; the call is still written down,
    // and changes nothing.
    std::function<bool(const std::string&)> m_fallarSi;

    VentanaGrabadora() { Marcar(1); }

    static std::string Nombre(ControlTest control) { return std::string(NombreControl(control)); }

    void FijarTexto(ControlTest control, std::string_view texto) override
    {
        Anotar(Texto(Nombre(control), texto));
        ModeloVentana::FijarTexto(control, texto);
    }
    void FijarVisible(ControlTest control, bool visible) override
    {
        Anotar("FijarVisible " + Nombre(control) + (visible ? " true" : " false"));
        ModeloVentana::FijarVisible(control, visible);
    }
    bool EstaMarcada(ControlTest opcion) override
    {
        Anotar("EstaMarcada " + Nombre(opcion));
        return ModeloVentana::EstaMarcada(opcion);
    }
    void MostrarResultado(std::string_view texto) override
    {
        Anotar("MostrarResultado " + std::string(texto));
        ModeloVentana::MostrarResultado(texto);
    }
    void CerrarPrincipal() override
    {
        Anotar("CerrarPrincipal");
        ModeloVentana::CerrarPrincipal();
    }

private:
    void Anotar(std::string llamada)
    {
        m_llamadas.push_back(std::move(llamada));
        if (m_fallarSi && m_fallarSi(m_llamadas.back()))
            throw std::runtime_error("fallo provocado en " + m_llamadas.back());
    }
};
