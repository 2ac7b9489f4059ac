#pragma once

#include "mostrado.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <string>

class QAbstractButton;

// What assistive technology gets of the windows beyond Qt's own defaults.
namespace accesibilidad {

// Installs the program's accessible interfaces, once: the main window is a frame (Qt makes a
// plain top-level widget a "filler", and screen readers announce windows by the frame role),
// and the announcements below are notifications.
void Instalar();

// An announcement for screen readers. Orca speaks a notification each time it becomes shown
// (Qt's AT-SPI bridge sends a changed name or description without the new text, and Orca drops
// it), so each announcement shows it anew. It takes no room on the screen.
class Aviso : public QWidget {
    Q_OBJECT

public:
    explicit Aviso(QWidget* parent);
    void Anunciar(const QString& texto);
};

// Tells a screen-reader user what a sighted user reads as it appears on the main window:
// - on the start screen, the introduction, as the description of the button that has the focus
//   (Orca reads it with the button when the window opens);
// - after each press, in one announcement, what the rule shared by every front end gives
//   (design/anuncio.h): the question (or the closing text), the answers on show and the score
//   when it has changed.
// Both are taken from the window's record of what it shows, not from its widgets. The window
// reports its changes with Cambio(), once its record holds them; they are said together once the
// event that made them has been handled, so one press is one announcement.
class Narrador : public QObject {
    Q_OBJECT

public:
    Narrador(QWidget* ventana, const Mostrado& mostrado, QAbstractButton* boton);

    void Cambio();
    // Says now what is pending, before a modal dialog takes over the screen reader.
    void Decir();

    // The last announcement, for tests.
    QString UltimoAnuncio() const { return m_ultimo; }

private:
    QWidget* m_ventana;
    const Mostrado& m_mostrado;
    QAbstractButton* m_boton;
    Aviso* m_aviso;
    std::string m_puntuacionDicha;
    QString m_ultimo;
    bool m_pendiente = false;
};

} // namespace accesibilidad
