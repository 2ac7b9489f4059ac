#pragma once

#include <string>
#include <string_view>

namespace diseno {

// A button's caption as the button shows it, as Qt reads it: an "&" marks the next character as
// the access key, shown underlined; "&&" shows one "&"; a lone "&" at the end is not shown. Only
// the first mark gives the key. `tecla` is empty where the caption has no access key. The one
// implementation of the rule: the page's build (web/rotulos_web.cpp) and its engine use it too.
struct Leyenda {
    std::string antes, tecla, despues;
    std::string Texto() const { return antes + tecla + despues; }
};

// Texts are UTF-8; the access key is a whole character.
Leyenda PartirLeyenda(std::string_view texto);

} // namespace diseno
