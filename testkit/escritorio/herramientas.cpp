/*
 * Runs a child process in a given environment and returns its output, copies the test's own
 * sanitizer options into such an environment, and polls a condition until a deadline passes.
 */
#include "herramientas.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace herramientas {

QByteArray Ejecutar(const QProcessEnvironment& entorno, const QStringList& orden, int milisegundos)
{
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.start(orden.first(), orden.mid(1));
    // A timeout or a failed start both give a null result; a child still running is killed and
    // given up to a second to end.
    if (!proceso.waitForFinished(milisegundos)) {
        proceso.kill();
        proceso.waitForFinished(1000);
        return {};
    }
    if (proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0)
        return {};
    // An empty output is still a success: not null.
    const QByteArray salida = proceso.readAllStandardOutput();
    return salida.isNull() ? QByteArray("") : salida;
}

void OpcionesDeLosSanitizadores(QProcessEnvironment& entorno)
{
    const QProcessEnvironment propio = QProcessEnvironment::systemEnvironment();
    // Only the variables the test itself has set are copied, and each replaces any value already
    // in entorno.
    for (const char* opciones : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (propio.contains(opciones))
            entorno.insert(opciones, propio.value(opciones));
}

bool Esperar(const std::function<bool()>& condicion, int milisegundos)
{
    QDeadlineTimer limite(milisegundos);
    while (!condicion()) {
        if (limite.hasExpired())
            return false;
        // With zero milliseconds the condition is tried once; otherwise it is retried every 25 ms
        // and false comes only after a failed try once the deadline has passed.
        QThread::msleep(25);
    }
    return true;
}

} // namespace herramientas
