#pragma once

#include <cstdint>
#include <string_view>

// The rating at the end of the test. Every one of them is a fail.
enum class Veredicto { SuspensoBajo, SuspensoMedio, SuspensoClaro };

// Below 80: SuspensoBajo; 80 to 99: SuspensoMedio; 100 or more: SuspensoClaro.
Veredicto ElegirVeredicto(std::int16_t puntuacion);

// The whole text of the result dialog's label for that rating (UTF-8).
std::string_view TextoVeredicto(Veredicto veredicto);
