#pragma once

#include <QByteArray>
#include <QString>

// What a Windows shortcut (.lnk, the Shell Link format) says: the file it starts, the folder it
// starts it in and where its icon comes from, as Windows paths. Empty where the shortcut has none;
// `valido` false when the bytes are no shortcut.
struct AccesoDirecto {
    bool valido = false;
    QString destino;
    QString carpeta;
    QString icono;
};

AccesoDirecto LeerAccesoDirecto(const QByteArray& lnk);
