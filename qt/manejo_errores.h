#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

// What happens to an error that an event handler leaves uncaught. The handlers themselves catch
// nothing: the error ends their work where it happens. It is caught where Qt calls the handler,
// before it can unwind through Qt's own code (which is not built to let exceptions pass), and
// handed to the handling that the application framework installs.
namespace errores {

using Manejo = std::function<void(std::exception_ptr)>;

// Installs the handling; without one, the error goes on up as it would in plain Qt.
void FijarManejo(Manejo manejo);

// Runs an event handler; an error that escapes it goes to the installed handling.
void Invocar(const std::function<void()>& manejador);

// Connects a signal to an event handler of the receiver, through Invocar.
template <typename Emisor, typename Senal, typename Receptor>
QMetaObject::Connection Conectar(const Emisor* emisor, Senal senal, Receptor* receptor, void (Receptor::*manejador)())
{
    return QObject::connect(
        emisor, senal, receptor, [receptor, manejador] { Invocar([&] { (receptor->*manejador)(); }); });
}

} // namespace errores
