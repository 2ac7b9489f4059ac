/*
 * Keeps one process-wide error handling, replaced by FijarManejo, which Invocar passes any
 * exception that escapes the handler it runs.
 */
#include "manejo_errores.h"

namespace errores {

namespace {

Manejo& ManejoInstalado()
{
    static Manejo manejo;
    return manejo;
}

} // namespace

void FijarManejo(Manejo manejo)
{
    ManejoInstalado() = std::move(manejo);
}

void Invocar(const std::function<void()>& manejador)
{
    try {
        manejador();
    } catch (...) {
        // With no handling installed, the exception is rethrown unchanged.
        if (!ManejoInstalado())
            throw;
        ManejoInstalado()(std::current_exception());
    }
}

} // namespace errores
