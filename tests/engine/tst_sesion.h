#pragma once

#include "veredicto.h"

#include <QtTest>

#include <functional>
#include <string>
#include <vector>

// The calls that the recording window wrote down, one line each.
using Llamadas = std::vector<std::string>;

Q_DECLARE_METATYPE(Llamadas)
Q_DECLARE_METATYPE(std::function<int(int)>)
Q_DECLARE_METATYPE(Veredicto)

// The engine's session against a window that writes down every call: one press at a time
// (tst_sesion.cpp) and whole runs of 42 presses (tst_sesion_recorrido.cpp).
class TestSesion : public QObject {
    Q_OBJECT

private slots:
    void pasos_data();
    void pasos();
    void recorridoCompleto_data();
    void recorridoCompleto();
    void desbordamiento_data();
    void desbordamiento();
    void textoPuntuacion_data();
    void textoPuntuacion();
    void textoCierre();
};
