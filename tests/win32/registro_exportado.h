#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// A key of a Wine prefix's registry as `reg export` writes it (a UTF-16 .reg file), read back:
// every key under it by its full name, each with its values by name. Strings come unquoted and
// unescaped; other types as the file writes them ("dword:00000001", "hex(2):…").
using ValoresRegistro = QMap<QString, QString>;
using ClavesRegistro = QMap<QString, ValoresRegistro>;

ClavesRegistro LeerRegistroExportado(const QByteArray& archivo);
