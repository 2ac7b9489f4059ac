#pragma once

#include "banco_preguntas.h"

#include <algorithm>

// What whole runs score, worked out from the question bank itself: a test that needs a total or a
// run's choice follows the bank instead of repeating a number that would go stale.
// tst_banco_preguntas holds these sums to their values, once. Plain C++: the Windows test program
// uses it too.
namespace totales {

// The points that selecting answer n (1 to 3) of question k scores. With none selected (0) the
// engine scores the third: it asks about the first two only.
inline int Puntos(int k, int n)
{
    const EntradaPregunta& e = Entrada(k);
    return n == 1 ? e.Puntos1 : n == 2 ? e.Puntos2 : e.Puntos3;
}

// The answer (1 to 3) of question k worth the most, or the fewest, points; the first of equals.
inline int LaDeMasPuntos(int k)
{
    const EntradaPregunta& e = Entrada(k);
    const int maximo = std::max({e.Puntos1, e.Puntos2, e.Puntos3});
    return e.Puntos1 == maximo ? 1 : e.Puntos2 == maximo ? 2 : 3;
}

inline int LaDeMenosPuntos(int k)
{
    const EntradaPregunta& e = Entrada(k);
    const int minimo = std::min({e.Puntos1, e.Puntos2, e.Puntos3});
    return e.Puntos1 == minimo ? 1 : e.Puntos2 == minimo ? 2 : 3;
}

// The total of a run that chooses elegir(k) at every question k.
template <typename Eleccion> int Total(Eleccion elegir)
{
    int total = 0;
    for (int k = 1; k <= NumeroPreguntas; ++k)
        total += Puntos(k, elegir(k));
    return total;
}

// A run that scores answer n (1 to 3) of every question.
inline int SiempreLaRespuesta(int n)
{
    return Total([n](int) { return n; });
}

// The lowest and the highest total that any run can reach.
inline int Minimo()
{
    return Total(LaDeMenosPuntos);
}

inline int Maximo()
{
    return Total(LaDeMasPuntos);
}

} // namespace totales
