#pragma once

#include "anuncio.h"
#include "diseno_ventanas.h"
#include "sesion.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// What the page shows of the texts that a screen reader is told, as the operations done so far have
// left it: the announcement after each event is worked out from it by the rule that every front
// end shares (design/anuncio.h).
class Mostrado {
public:
    Mostrado()
    {
        // The design's texts, looked up as the module is built: the design's table stays out of it.
        static constexpr std::array<std::string_view, 7> nombres{
            "Imagen", "Boton", "LbPuntuacion", "Etiqueta", "Option1", "Option2", "Option3"};
        static constexpr auto iniciales = [] {
            std::array<std::string_view, 7> textos;
            for (std::size_t i = 0; i < textos.size(); ++i)
                textos[i] = diseno::Buscar(diseno::Principal, nombres[i]).texto;
            return textos;
        }();
        for (std::size_t i = 0; i < m_textos.size(); ++i)
            m_textos[i] = iniciales[i];
        m_visibles.fill(true);
    }

    void Texto(ControlTest control, std::string_view texto)
    {
        m_textos[Indice(control)] = texto;
        m_cambiado = true;
    }
    void Visible(ControlTest control, bool visible)
    {
        m_visibles[Indice(control)] = visible;
        // The picture says nothing to a screen reader.
        m_cambiado = m_cambiado || control != ControlTest::Imagen;
    }
    // Whether a text that a screen reader is told changed since the last call.
    bool Cambiado() { return std::exchange(m_cambiado, false); }

    // What the program says of the window as it is. The rating dialog's part is the dialog's own
    // reading as it takes the focus (its name, its description, its button).
    std::string Frase()
    {
        anuncio::Ventana vista;
        vista.texto = m_textos[Indice(ControlTest::Etiqueta)];
        const std::array opciones{ControlTest::Option1, ControlTest::Option2, ControlTest::Option3};
        for (std::size_t i = 0; i < opciones.size(); ++i) {
            vista.opciones[i] = m_textos[Indice(opciones[i])];
            vista.opcionesVisibles[i] = m_visibles[Indice(opciones[i])];
        }
        vista.puntuacion = m_textos[Indice(ControlTest::LbPuntuacion)];
        vista.puntuacionVisible = m_visibles[Indice(ControlTest::LbPuntuacion)];
        return anuncio::Frase(anuncio::TrasPulsar(vista, m_puntuacionDicha), anuncio::Origen::Principal);
    }

private:
    static std::size_t Indice(ControlTest control) { return static_cast<std::size_t>(control); }

    std::array<std::string, 7> m_textos;
    std::array<bool, 7> m_visibles{};
    std::string m_puntuacionDicha;
    bool m_cambiado = false;
};
