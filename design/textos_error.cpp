/*
 * Maps an exception that a handler left uncaught to fixed Spanish words for its standard type, and
 * builds the full message text from a heading plus those words.
 */
#include "textos_error.h"

#include <new>
#include <stdexcept>

namespace ventanas {

std::string_view PalabrasDeError(std::exception_ptr error)
{
    try {
        // Rethrowing lets the catch clauses test the exception's actual type. None of these four
        // standard types derives from another, so their order does not change the result.
        std::rethrow_exception(error);
    } catch (const std::overflow_error&) {
        return "Desbordamiento";
    } catch (const std::out_of_range&) {
        return "Subíndice fuera del intervalo";
    } catch (const std::invalid_argument&) {
        return "Llamada a procedimiento o argumento no válidos";
    } catch (const std::bad_alloc&) {
        return "Memoria insuficiente";
    } catch (...) {
    }
    // Any other type ends here, including one that does not derive from std::exception.
    return "Error inesperado de la aplicación";
}

std::string MensajeDeError(std::exception_ptr error)
{
    return "Error en tiempo de ejecución:\n\n" + std::string(PalabrasDeError(error));
}

} // namespace ventanas
