#pragma once

#include "banco_preguntas.h"

#include <algorithm>

// Totals of whole runs, summed from the question bank itself: a test that needs one follows the
// bank instead of repeating a number that would go stale. tst_banco_preguntas holds these sums
// to their values, once.
namespace totales {

// A run that scores answer n (1 to 3) of every question.
inline int SiempreLaRespuesta(int n)
{
    int total = 0;
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const EntradaPregunta& e = Entrada(k);
        total += n == 1 ? e.Puntos1 : n == 2 ? e.Puntos2 : e.Puntos3;
    }
    return total;
}

// The lowest and the highest total that any run can reach.
inline int Minimo()
{
    int total = 0;
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const EntradaPregunta& e = Entrada(k);
        total += std::min({e.Puntos1, e.Puntos2, e.Puntos3});
    }
    return total;
}

inline int Maximo()
{
    int total = 0;
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const EntradaPregunta& e = Entrada(k);
        total += std::max({e.Puntos1, e.Puntos2, e.Puntos3});
    }
    return total;
}

} // namespace totales
