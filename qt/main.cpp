#include "aplicacion.h"
#include "arranque.h"
#include "diagnosticos.h"
#include "manejo_errores.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    // Only the program's name reaches Qt, which would otherwise act on options of its own
    // (-style, -stylesheet, -geometry, -platform, ...): arguments change nothing.
    static char nombre[] = "ridevavezuruvov";
    static char* argumentos[] = {argc > 0 && argv[0] ? argv[0] : nombre, nullptr};
    static int cuantos = 1;

    SilenciarDiagnosticos();
    AplicacionTest aplicacion(cuantos, argumentos);
    // An error while loading the main window gets the same handling as one in any event handler.
    errores::Invocar([] { ArrancarPrincipal(); });
    PlataformaAbierta();
    const int estado = AplicacionTest::exec();
    // Qt 6.4's Wayland client may hang for good while it closes its connection at the end (its
    // event thread waits for a read that never comes). Every window is gone and nothing needs
    // saving, so on Wayland the process ends here, with nothing torn down.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        std::_Exit(estado);
    return estado;
}
