/*
 * Counts failed checks across the run so that `Resultado` can turn the count into the exit status.
 */
#include "comprobar.h"

#include <windows.h>

#include <cstdio>

namespace {

int g_fallos = 0;

void Informar(const std::string& que)
{
    ++g_fallos;
    std::printf("FALLO: %s\n", que.c_str());
    // Flushing gets the line out before `Exigir` ends the process with `ExitProcess`.
    std::fflush(stdout);
}

} // namespace

void Comprobar(bool condicion, const std::string& que)
{
    if (!condicion)
        Informar(que);
}

void Exigir(bool condicion, const std::string& que)
{
    if (condicion)
        return;
    Informar(que);
    ExitProcess(1);
}

int Resultado()
{
    return g_fallos == 0 ? 0 : 1;
}
