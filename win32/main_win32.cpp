// The program's entry on Windows: it hands over to the application framework at once.
#include "aplicacion_win32.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    return EjecutarPrograma();
}
