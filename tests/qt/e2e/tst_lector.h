#pragma once

#include "escritorio_x.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string_view>

// A blind user's whole test with Debian's screen reader, Orca, reading the program through AT-SPI
// on the desktop's session bus. Orca has no speech server here, but its launcher writes every
// utterance to a file, a line each (orca/lanzar_orca.py), which is what this test reads. The keys
// are typed fast, as a practised keyboard user does, and choose each answer in turn. The slots
// live by concern: the desktop with its screen reader and what the tests share (tst_lector.cpp), a
// whole test at a listener's pace (tst_lector_partida.cpp), a whole test typed fast
// (tst_lector_tecleo.cpp).
namespace lector {

inline QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The answer chosen at question k: the first, second and third in turn.
inline int Elegida(int k)
{
    return (k - 1) % 3 + 1;
}

} // namespace lector

class TestLector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void testConLectorDePantalla();
    void tecleoRapido();

private:
    // Starts the program and waits until its main window has the focus; returns the window.
    QString Arrancar();
    // Ends the test: Enter on "Aceptar" once the rating is up, Enter on "Salir"; the program ends
    // with status 0 and nothing written.
    // With `escuchar`, Enter on "Salir" only once the screen reader has said it.
    void Terminar(const QString& principal, bool escuchar);
    // What AT-SPI shows of the program: role, name, description, place, a line each.
    QList<QStringList> ObjetosAtspi() const;
    // Everything Orca has said so far, an utterance an item; only what was added since the last
    // call is read.
    QStringList Dicho();
    // Waits until Orca has said something that contains the text.
    bool EsperarDicho(const QString& texto, int milisegundos = 20000);
    // The keys of a whole test by keyboard, a list a press, and the score after each question.
    static QList<QStringList> TeclasDelTest(int* total, QList<int>* totales);

    EscritorioX m_escritorio{EscritorioX::Bus::Sesion};
    QTemporaryDir m_carpeta;
    QString m_registro;
    QStringList m_dicho;
    qint64 m_leidos = 0;
    std::unique_ptr<QProcess> m_programa;
};
