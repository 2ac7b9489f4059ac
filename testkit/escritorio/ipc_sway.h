#pragma once

#include <QByteArray>
#include <QString>

// One question to sway over its IPC socket (i3's protocol: "i3-ipc", the payload's length and the
// message's type, then the payload), asked by the test itself instead of a swaymsg a question.
namespace ipcsway {

enum Tipo : quint32 {
    Orden = 0, // RUN_COMMAND
    Arbol = 4, // GET_TREE
    Version = 7, // GET_VERSION
};

// The answer's payload (JSON), or a null array when the compositor does not answer in time.
QByteArray Preguntar(const QString& socket, Tipo tipo, const QByteArray& carga = {}, int milisegundos = 5000);

} // namespace ipcsway
