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

// Qt raises every tool window it shows, and its offscreen platform, which has no stacking to
// change, warns each time. The warning says nothing about the program: it is left out of the
// test's output, so that what is there is worth reading. Call it from initTestCase, once Qt Test
// has its own handler.
inline void SinAvisosDeRaise()
{
    static QtMessageHandler anterior = nullptr;
    anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje) {
        if (mensaje != QLatin1String("This plugin does not support raise()") && anterior)
            anterior(tipo, contexto, mensaje);
    });
}

} // namespace ayuda
