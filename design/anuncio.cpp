#include "anuncio.h"

namespace anuncio {

namespace {

std::string_view SinBlancos(std::string_view texto)
{
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!texto.empty() && blanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

void Anadir(std::vector<Pieza>& piezas, Origen origen, std::string_view control, std::string_view texto)
{
    texto = SinBlancos(texto);
    if (!texto.empty())
        piezas.push_back({origen, control, std::string(texto)});
}

} // namespace

std::vector<Pieza> TrasPulsar(const Ventana& ventana, std::string& puntuacionDicha)
{
    static constexpr std::array<std::string_view, 3> nombres{"Option1", "Option2", "Option3"};
    std::vector<Pieza> piezas;
    Anadir(piezas, Origen::Principal, "Etiqueta", ventana.texto);
    for (std::size_t i = 0; i < nombres.size(); ++i)
        if (ventana.opcionesVisibles[i])
            Anadir(piezas, Origen::Principal, nombres[i], ventana.opciones[i]);
    if (ventana.puntuacionVisible && ventana.puntuacion != puntuacionDicha) {
        Anadir(piezas, Origen::Principal, "LbPuntuacion", ventana.puntuacion);
        puntuacionDicha = ventana.puntuacion;
    }
    if (ventana.dialogo) {
        Anadir(piezas, Origen::Dialogo, "MsgPuntuacion", ventana.titulo);
        Anadir(piezas, Origen::Dialogo, "LbPuntuac", ventana.valoracion);
        Anadir(piezas, Origen::Dialogo, "OKButton", ventana.aceptar);
    }
    return piezas;
}

std::string Frase(const std::vector<Pieza>& piezas, Origen origen)
{
    static constexpr std::string_view marcas = ".?!:;";
    std::string frase;
    for (const Pieza& pieza : piezas) {
        if (pieza.origen != origen)
            continue;
        if (!frase.empty())
            frase += ' ';
        frase += pieza.texto;
        if (marcas.find(pieza.texto.back()) == std::string_view::npos)
            frase += '.';
    }
    return frase;
}

} // namespace anuncio
