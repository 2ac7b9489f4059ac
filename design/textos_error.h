#pragma once

#include <exception>
#include <string>
#include <string_view>

// The message that the application framework shows for an error that an event handler leaves
// uncaught, in the words every front end uses (UTF-8).
namespace ventanas {

// The program's title, which the platform's messages carry.
inline constexpr std::string_view TituloPrograma = "Test";
// The one button of such a message.
inline constexpr std::string_view TextoAceptar = "Aceptar";

// The Spanish words for the error ("Desbordamiento", ...).
std::string_view PalabrasDeError(std::exception_ptr error);

// The whole text of the message: a heading, a blank line, the words.
std::string MensajeDeError(std::exception_ptr error);

} // namespace ventanas
