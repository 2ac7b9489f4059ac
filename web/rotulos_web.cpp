// Build tool: writes each button's caption in the windows' designs split at its access key by the
// product's one caption rule (design/leyenda.*), one per line as
// "Control<TAB>before<TAB>key<TAB>after" (the key empty where there is none), so that the page's
// build shows the captions as the desktop programs do. Run under Node at build time.
#include "diseno_ventanas.h"
#include "leyenda.h"

#include <cstdio>
#include <string_view>

namespace {

void Escribir(std::string_view texto, const char* fin)
{
    std::printf("%.*s%s", static_cast<int>(texto.size()), texto.data(), fin);
}

} // namespace

int main()
{
    for (const diseno::Ventana* ventana : {&diseno::Principal, &diseno::MsgPuntuacion})
        for (const diseno::Control& control : ventana->controles) {
            if (control.clase != diseno::Clase::Boton)
                continue;
            const diseno::Leyenda leyenda = diseno::PartirLeyenda(control.texto);
            Escribir(control.nombre, "\t");
            Escribir(leyenda.antes, "\t");
            Escribir(leyenda.tecla, "\t");
            Escribir(leyenda.despues, "\n");
        }
    return 0;
}
