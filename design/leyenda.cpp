#include "leyenda.h"

#include <algorithm>

namespace diseno {

namespace {

// The length of the UTF-8 character that starts at `i`.
std::size_t Largo(std::string_view texto, std::size_t i)
{
    const auto c = static_cast<unsigned char>(texto[i]);
    const std::size_t largo = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(largo, texto.size() - i);
}

} // namespace

Leyenda PartirLeyenda(std::string_view texto)
{
    Leyenda leyenda;
    bool conTecla = false;
    for (std::size_t i = 0; i < texto.size();) {
        if (texto[i] == '&') {
            // A mark with nothing after it marks nothing, and is not shown.
            if (++i == texto.size())
                break;
            if (texto[i] != '&' && !conTecla) {
                const std::size_t largo = Largo(texto, i);
                leyenda.tecla = texto.substr(i, largo);
                conTecla = true;
                i += largo;
                continue;
            }
        }
        const std::size_t largo = Largo(texto, i);
        (conTecla ? leyenda.despues : leyenda.antes) += texto.substr(i, largo);
        i += largo;
    }
    return leyenda;
}

} // namespace diseno
