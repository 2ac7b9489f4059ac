#pragma once

#include "msgpuntuacion.h"
#include "principal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QString>

#include <string_view>

// Small helpers shared by the window tests.
namespace ayuda {

inline QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

template <typename T = QWidget> T* Control(const QWidget* ventana, const char* nombre)
{
    return ventana->findChild<T*>(QString::fromLatin1(nombre));
}

inline QString Texto(const QWidget* ventana, const char* nombre)
{
    if (auto* etiqueta = Control<QLabel>(ventana, nombre))
        return etiqueta->text();
    if (auto* boton = Control<QAbstractButton>(ventana, nombre))
        return boton->text();
    return {};
}

// The rating dialog while it is shown modally, or null.
inline MsgPuntuacion* DialogoModal()
{
    return qobject_cast<MsgPuntuacion*>(QApplication::activeModalWidget());
}

} // namespace ayuda
