#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>

// The program's application framework: its identity, Spanish as its language, and the handling
// of errors that an event handler leaves uncaught. Such an error ends that handler's work where
// it happened; the program shows it in a modal message and goes on.
class AplicacionTest : public QApplication {
    Q_OBJECT

public:
    AplicacionTest(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // The Spanish words for an error, as the message shows them.
    static QString DescribirError(std::exception_ptr error);

private:
    void MostrarError(std::exception_ptr error);

    QTranslator m_traduccionQt;
};

// Keeps Qt's own diagnostics off standard output and standard error in release builds: the
// program has no console. Debug builds keep them.
void SilenciarDiagnosticos();
