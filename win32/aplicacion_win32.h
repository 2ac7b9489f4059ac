#pragma once

#include <exception>

// The application framework on Windows: what happens to an error that an event handler leaves
// uncaught, and the program's message loop.

// The handling of such an error: a modal message with the Spanish words for it, titled with the
// program's title and with one button, "Aceptar"; then the program goes on, with the keyboard
// back in the window that had it.
void MostrarError(std::exception_ptr error);

// Runs an event handler; an error it leaves uncaught ends its work there and is shown.
template <typename Manejador> void Invocar(Manejador manejador)
{
    try {
        manejador();
    } catch (...) {
        MostrarError(std::current_exception());
    }
}

// Starts the program: its windows' classes, the main window loaded and shown, the message loop
// until no window is left. The command line is not read.
int EjecutarPrograma();
