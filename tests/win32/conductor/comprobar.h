#pragma once

#include <string>

// How the driver reports. A check that fails is written out and the run goes on, so that one run
// names every fault it meets; a requirement that fails ends the run at once, since what follows
// depends on it.
void Comprobar(bool condicion, const std::string& que);
void Exigir(bool condicion, const std::string& que);

// 0 when every check held, 1 otherwise.
int Resultado();
