/*
 * Turns a final score into one of three ratings using two thresholds, and gives each rating the
 * fixed text of the result dialog.
 */
#include "veredicto.h"

#include <stdexcept>

Veredicto ElegirVeredicto(std::int16_t puntuacion)
{
    if (puntuacion < 80)
        return Veredicto::SuspensoBajo;
    // Only scores of 80 or more reach this line. For example, 95 gives SuspensoMedio, while 100
    // falls through to SuspensoClaro.
    if (puntuacion <= 99)
        return Veredicto::SuspensoMedio;
    return Veredicto::SuspensoClaro;
}

std::string_view TextoVeredicto(Veredicto veredicto)
{
    switch (veredicto) {
    case Veredicto::SuspensoBajo:
        return "SUSPENSO - No se le ocurra ponerse nunca al volante, a no ser que esté buscando un accidente. "
               "Le aconsejamos que vuelva a hacer el test desde el principio, aunque mucho nos tememos que "
               "usted no lo aprobará jamás.";
    case Veredicto::SuspensoMedio:
        return "SUSPENSO - ¿De verdad creía usted que con esas respuestas iba a aprobar? Apúntese cuanto antes a "
               "una autoescuela... Bueno, mejor no, que seguro que allí también la lía y acaba atropellando "
               "al pobre profesor.";
    case Veredicto::SuspensoClaro:
        return "SUSPENSO CLARO - No tiene usted ninguna posibilidad de aprobar. Le sugerimos que empiece con "
               "un burro antes de pasarse al coche. Tiene la cabeza tan abierta que en ella caben, por lo "
               "menos, unas mil multas de tráfico.";
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    throw std::invalid_argument("veredicto desconocido");
}
