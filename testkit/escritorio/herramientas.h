#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

// What both private desktops, X11 and Wayland, do the same way.
namespace herramientas {

// Runs a command (the program and its arguments) in that environment and returns its standard
// output; null where it failed or did not end in time.
QByteArray Ejecutar(const QProcessEnvironment& entorno, const QStringList& orden, int milisegundos);

// The sanitizers' options of the test itself, given to what it starts: a sanitized build of the
// program reports under the same rules as the test that runs it.
void OpcionesDeLosSanitizadores(QProcessEnvironment& entorno);

// Polls the condition until it holds or the time is up.
bool Esperar(const std::function<bool()>& condicion, int milisegundos);

} // namespace herramientas
