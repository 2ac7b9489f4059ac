/*
 * Builds what a screen reader hears after a press: TrasPulsar reads the pieces from a Mostrado,
 * Anadir trims each with SinBlancos and drops any left empty, and Frase joins them into one
 * string. The caller keeps the last score said and passes it back on every press, so an unchanged
 * score is not repeated.
 */
#include "anuncio.h"

#include <string_view>

namespace anuncio {

namespace {

std::string_view SinBlancos(std::string_view texto)
{
    // Only space, tab, newline and carriage return count as blanks; any other whitespace stays in
    // the text.
    const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!texto.empty() && blanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

void Anadir(std::vector<Pieza>& piezas, const Mostrado& mostrado, ControlTest control)
{
    const std::string_view texto = SinBlancos(mostrado.Texto(control));
    if (!texto.empty())
        piezas.push_back({control, std::string(texto)});
}

} // namespace

std::vector<Pieza> TrasPulsar(const Mostrado& mostrado, std::string& puntuacionDicha)
{
    std::vector<Pieza> piezas;
    Anadir(piezas, mostrado, ControlTest::Etiqueta);
    for (ControlTest opcion : {ControlTest::Option1, ControlTest::Option2, ControlTest::Option3})
        if (mostrado.Visible(opcion))
            Anadir(piezas, mostrado, opcion);
    const std::string& puntuacion = mostrado.Texto(ControlTest::LbPuntuacion);
    // The stored score changes only when it is said, so a score that changes while hidden is said
    // once it is on show again.
    if (mostrado.Visible(ControlTest::LbPuntuacion) && puntuacion != puntuacionDicha) {
        Anadir(piezas, mostrado, ControlTest::LbPuntuacion);
        puntuacionDicha = puntuacion;
    }
    return piezas;
}

std::string Frase(const std::vector<Pieza>& piezas)
{
    static constexpr std::string_view marcas = ".?!:;";
    std::string frase;
    for (const Pieza& pieza : piezas) {
        if (!frase.empty())
            frase += ' ';
        frase += pieza.texto;
        // back() always has a character here because Anadir never stores an empty text; for
        // example "Hola" and "¿Sí?" give "Hola. ¿Sí?".
        if (marcas.find(pieza.texto.back()) == std::string_view::npos)
            frase += '.';
    }
    return frase;
}

} // namespace anuncio
