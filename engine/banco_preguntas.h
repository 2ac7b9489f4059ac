#pragma once

#include <cstdint>
#include <string_view>

// One numbered question with its three answers and the points that each outcome adds.
struct EntradaPregunta {
    std::string_view TextoPregunta, Respuesta1, Respuesta2, Respuesta3;
    std::int16_t Puntos1, Puntos2, Puntos3;
};

inline constexpr int NumeroPreguntas = 40;

// Entry k of the question bank, k from 1 to 40 in display order; throws std::out_of_range otherwise.
const EntradaPregunta& Entrada(int k);
