// Build tool: runs the main window's load event against a window that writes down what it is told,
// one operation per line, so that the page is served already showing the start screen, the state
// that the load event leaves: "texto<TAB>Control<TAB>text", a button's caption split at its access
// key by the product's caption rule as "rotulo<TAB>Control<TAB>before<TAB>key<TAB>after", and
// "visible<TAB>Control<TAB>1|0"; and last "anuncio<TAB>text", what the program says of that state by
// the rule every front end shares, which the page is served saying. Run under Node at build time.
#include "anuncio.h"
#include "diseno_ventanas.h"
#include "leyenda.h"
#include "mostrado.h"
#include "sesion.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

void Escribir(std::string_view texto, const char* fin)
{
    std::printf("%.*s%s", static_cast<int>(texto.size()), texto.data(), fin);
}

// The window as the load event leaves it, written down. Anything the load event should not do
// (read an answer, show the rating, close the window) fails the build.
class VentanaInicial final : public VentanaTest {
public:
    void FijarTexto(ControlTest control, std::string_view texto) override
    {
        mostrado.FijarTexto(control, texto);
        const std::string_view nombre = NombreControl(control);
        if (diseno::Buscar(diseno::Principal, nombre).clase == diseno::Clase::Boton) {
            const diseno::Leyenda leyenda = diseno::PartirLeyenda(texto);
            Escribir("rotulo\t", "");
            Escribir(nombre, "\t");
            Escribir(leyenda.antes, "\t");
            Escribir(leyenda.tecla, "\t");
            Escribir(leyenda.despues, "\n");
            return;
        }
        Escribir("texto\t", "");
        Escribir(nombre, "\t");
        Escribir(texto, "\n");
    }
    void FijarVisible(ControlTest control, bool visible) override
    {
        mostrado.FijarVisible(control, visible);
        Escribir("visible\t", "");
        Escribir(NombreControl(control), visible ? "\t1\n" : "\t0\n");
    }
    bool EstaMarcada(ControlTest) override { throw std::logic_error("la carga no lee respuestas"); }
    void MostrarResultado(std::string_view) override { throw std::logic_error("la carga no valora"); }
    void CerrarPrincipal() override { throw std::logic_error("la carga no cierra la ventana"); }

    Mostrado mostrado;
};

} // namespace

int main()
{
    VentanaInicial ventana;
    SesionTest sesion(ventana);
    sesion.Cargar();
    std::string puntuacionDicha;
    Escribir("anuncio\t", "");
    Escribir(anuncio::Frase(anuncio::TrasPulsar(ventana.mostrado, puntuacionDicha)), "\n");
    return 0;
}
