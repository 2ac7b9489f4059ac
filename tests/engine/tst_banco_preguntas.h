#pragma once

#include <QtTest>

// The question bank: its texts (tst_banco_preguntas.cpp) and its points and what they add up to
// (tst_banco_preguntas_puntos.cpp).
class TestBancoPreguntas : public QObject {
    Q_OBJECT

private slots:
    void entrada_data();
    void entrada();
    void longitudesExtremas();
    void textosExactos_data();
    void textosExactos();
    void preguntasDeLaSenal();
    void puntos();
    void totales();
    void cuarentaEntradas_data();
    void cuarentaEntradas();
};
