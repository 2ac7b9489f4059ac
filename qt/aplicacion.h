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
