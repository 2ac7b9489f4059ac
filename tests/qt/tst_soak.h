#pragma once

#include "ayuda_ventanas.h"
#include "estilo.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QtTest>

// Thousands of random user events on the real windows, over many fresh main windows: clicks
// anywhere, keys, option choices, resizes, closing at any moment, and the rating dialog when it
// comes. After every event the test checks the windows against its own small model of the
// test: how many presses there were, the score from the selection at each press, and what the
// windows must show at that step. Replay a run with ZUMBA_SEMILLA=<seed>.
// The run and the model live in tst_soak.cpp, the random events in tst_soak_eventos.cpp.

// What the model knows of the test on show.
struct Modelo {
    int pulsaciones = 0;
    int puntuacion = 0;
};

// An empty text when what is seen is what the model expects; otherwise what differs.
inline QString Esperado(const QString& que, const QString& visto, const QString& esperado)
{
    return visto == esperado ? QString() : QString("%1: «%2» en vez de «%3»").arg(que, visto, esperado);
}

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    // The program's style, as its application framework sets it.
    void initTestCase()
    {
        EstiloZumbalandia::Usar();
        ayuda::SinAvisosDeRaise();
    }
    void eventosAleatorios();

private:
    void NuevaVentana();
    // One random event on the main window; may start the rating dialog.
    void EventoPrincipal();
    // Random events while the rating dialog is shown, until one of them closes it.
    void FaseDialogo();
    // The press that the event is about to cause, by the model: scores the question on show.
    void ContarPulsacion();
    QString Invariantes() const;
    void Fallar(const QString& mensaje);

    QPoint PuntoAleatorio(const QWidget* ventana, const QRect& zona);
    int Azar(int hasta) { return static_cast<int>(m_azar.bounded(hasta)); }

    QRandomGenerator m_azar;
    QPointer<Principal> m_principal;
    Modelo m_modelo;
    int m_eventos = 0;
    int m_ventanas = 0;
    int m_dialogos = 0;
    int m_nivelPrincipal = 0;
    int m_esperasDialogo = 0;
    QString m_error;
};
