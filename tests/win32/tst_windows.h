#pragma once

#include "escritorio_x.h"
#include "prefijo_wine.h"

#include <QtTest>

#include <memory>

// The Windows program under Wine, on the test's own X server with a window manager and a Wine
// prefix made afresh: a test program of ours, also a Windows program, drives the real windows
// from outside (conductor.exe, tests/win32/conductor/) and checks them against their designs and the
// engine: whole runs that end in each band of the rating, the rating dialog closed in each way,
// an error in the last press, the keyboard on the first questions, a whole run by keys heard as a
// screen reader hears it, whole runs at 150 % and 200 %. This side checks what X sees of the main
// window and the program's end, what Wine writes of the program's calls to the accessibility
// service, the window's icon and the picture pixel for pixel, and measures the answers' colours on
// the screen under a dark colour for selected text. ZUMBA_PROGRAMA_WINDOWS runs another build
// instead; ZUMBA_CAPTURAS=<folder> leaves the screenshots there.
// Whole runs in tst_windows.cpp; what the screen shows, colours, icon and picture, in
// tst_windows_pantalla.cpp.
class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // In this order, the prefix's settings change the fewest times, each change a restart of
    // Wine's server: the standard ones, then 144 and 192 DPI, then the dark colour for selected text.
    void iconoEImagen();
    void testCompleto_data();
    void testCompleto();
    void legibleConResaltadoOscuro();

private:
    QProcessEnvironment Vino(const QString& depurar = QStringLiteral("-all")) const { return m_prefijo.Vino(depurar); }
    void Ajustar(EscritorioX& escritorio, int ppp, const QString& resaltado)
    {
        QVERIFY(m_prefijo.Ajustar(escritorio, ppp, resaltado));
    }
    // The desktop for that DPI: a screen large enough for the main window at 200 %.
    EscritorioX& Escritorio(int ppp);
    // The program on the first desktop, until its main window is mapped; the window's id.
    QString Arrancar();

    // The smallest usual laptop screen, where the main window does not fit at 150 %.
    EscritorioX m_escritorio{EscritorioX::Bus::Ninguno, QSize(1366, 768)};
    std::unique_ptr<EscritorioX> m_grande;
    PrefijoWine m_prefijo;
    QProcess* m_programa = nullptr;
};
