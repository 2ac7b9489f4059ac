/*
 * Sends one i3-protocol message to sway's Unix socket and reads back one reply, with every read
 * sharing a single deadline. Preguntar builds the frame in native byte order, connects, and writes
 * it in one call. It then uses Leer for the 14-byte header and for the body whose length that
 * header gives. Any failure leaves the result null, and the socket is closed on every path once it
 * is open.
 */
#include "ipc_sway.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ipcsway {

namespace {

const char Magia[] = "i3-ipc";
// The magic, then the payload length and the message type, four bytes each.
constexpr int Cabecera = 6 + 4 + 4;

// Reads exactly that many bytes before the deadline.
bool Leer(int socket, char* destino, qsizetype cuantos, const QDeadlineTimer& limite)
{
    while (cuantos > 0) {
        pollfd espera{socket, POLLIN, 0};
        // Each wait gets only what is left of the shared deadline, so the header and body together
        // stay within it.
        if (poll(&espera, 1, static_cast<int>(limite.remainingTime())) <= 0)
            return false;
        const ssize_t leidos = read(socket, destino, static_cast<size_t>(cuantos));
        // Zero means the peer closed before all the requested bytes arrived.
        if (leidos <= 0)
            return false;
        destino += leidos;
        cuantos -= leidos;
    }
    return true;
}

} // namespace

QByteArray Preguntar(const QString& socket, Tipo tipo, const QByteArray& carga, int milisegundos)
{
    const QByteArray ruta = QFile::encodeName(socket);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    // The path must leave room for a terminating NUL, which the zero-initialised address supplies.
    if (ruta.isEmpty() || ruta.size() >= qsizetype(sizeof(direccion.sun_path)))
        return {};
    std::memcpy(direccion.sun_path, ruta.constData(), static_cast<size_t>(ruta.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return {};
    QByteArray respuesta;
    QByteArray mensaje(Magia, 6);
    const quint32 cabecera[2] = {static_cast<quint32>(carga.size()), tipo};
    mensaje.append(reinterpret_cast<const char*>(cabecera), sizeof(cabecera)).append(carga);
    const QDeadlineTimer limite(milisegundos);
    char recibida[Cabecera];
    if (::connect(s, reinterpret_cast<const sockaddr*>(&direccion), sizeof(direccion)) == 0
        && write(s, mensaje.constData(), static_cast<size_t>(mensaje.size())) == mensaje.size()
        && Leer(s, recibida, Cabecera, limite) && std::memcmp(recibida, Magia, 6) == 0) {
        quint32 largo = 0;
        // The reply's length sits in bytes 6 to 9; its type in bytes 10 to 13 is not checked.
        std::memcpy(&largo, recibida + 6, 4);
        QByteArray cuerpo(static_cast<qsizetype>(largo), Qt::Uninitialized);
        // A zero-length body becomes an empty, non-null array, so it still counts as an answer.
        if (Leer(s, cuerpo.data(), cuerpo.size(), limite))
            respuesta = cuerpo.isNull() ? QByteArray("") : cuerpo;
    }
    close(s);
    return respuesta;
}

} // namespace ipcsway
