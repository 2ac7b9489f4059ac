#include "aplicacion.h"
#include "arranque.h"

#include <QTimer>

int main(int argc, char* argv[])
{
    // Only the program's name reaches Qt, which would otherwise act on options of its own
    // (-style, -stylesheet, -geometry, -platform, ...): arguments change nothing.
    static char nombre[] = "ridevavezuruvov";
    static char* argumentos[] = {argc > 0 && argv[0] ? argv[0] : nombre, nullptr};
    static int cuantos = 1;

    SilenciarDiagnosticos();
    AplicacionTest aplicacion(cuantos, argumentos);
    // Started from the event loop, so that an error while loading the main window gets the
    // same handling as any other.
    QTimer::singleShot(0, &aplicacion, &ArrancarPrincipal);
    return AplicacionTest::exec();
}
