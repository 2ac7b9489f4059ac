#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>

// The program's application framework: its identity, Spanish as its language, and the handling
// of errors that an event handler leaves uncaught. Such an error ends that handler's work where
// it happened; the program shows it in a modal message and goes on. The windows hand such errors
// over where Qt calls their handlers; notify() catches whatever else escapes an event.
class AplicacionTest : public QApplication {
    Q_OBJECT

public:
    AplicacionTest(int& argc, char** argv);
    ~AplicacionTest() override;

    bool notify(QObject* receptor, QEvent* evento) override;

    // Qt's own texts in Spanish (the buttons of a message, for instance).
    void CargarTextosDeQt();

private:
    void MostrarError(std::exception_ptr error);

    QTranslator m_traduccionQt;
    bool m_textosDeQtCargados = false;
};

// Keeps Qt's own diagnostics off standard output and standard error in release builds: the
// program has no console. Debug builds keep them. A fatal one is never silenced; when it comes
// from having no display to open a window on, the program says so in one Spanish line and ends
// with status 1 instead of aborting.
void SilenciarDiagnosticos();

// The line the program writes when it cannot reach a display; `pantalla` is the display it
// tried, empty when none was named.
QString TextoSinPantalla(const QString& pantalla);
