#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>

#include <xcb/xcb.h>

// The test's own connection to its X server, for what the tests look at over and over while they
// wait: windows by title, the active and focused window, places, numeric properties, the screen's
// pixels. Asked over one socket, without a process a question. Reads only: what the player does
// still goes through the server as keys and clicks (xdotool).
class ConexionX {
public:
    ConexionX() = default;
    ~ConexionX();
    ConexionX(const ConexionX&) = delete;
    ConexionX& operator=(const ConexionX&) = delete;

    // Connects to that display (":N"); false if it cannot.
    bool Abrir(const QString& pantalla);
    bool Abierta() const { return m_conexion != nullptr; }

    // The mapped windows whose title (_NET_WM_NAME, else WM_NAME) matches, in the tree's order, as
    // `xdotool search --onlyvisible --name` finds them.
    QList<xcb_window_t> Buscar(const QRegularExpression& titulo) const;
    // The window that the window manager calls active (_NET_ACTIVE_WINDOW); 0 if none.
    xcb_window_t Activa() const;
    // The top-level window (the one with WM_STATE) that holds the input focus; 0 if none.
    xcb_window_t Foco() const;
    // The window's place on the screen without its border, as xwininfo's "Absolute upper-left".
    QRect Geometria(xcb_window_t ventana) const;
    // A property of 32-bit values (CARDINAL, WINDOW…); empty if the window has none.
    QList<quint32> Numeros(xcb_window_t ventana, const char* nombre) const;
    xcb_window_t Raiz() const { return m_raiz; }
    // That part of the screen, as the server holds it; null on failure.
    QImage Imagen(const QRect& zona) const;
    QSize Tamano() const;

private:
    xcb_atom_t Atomo(const char* nombre) const;
    QString Titulo(xcb_window_t ventana) const;

    xcb_connection_t* m_conexion = nullptr;
    xcb_screen_t* m_pantalla = nullptr;
    xcb_window_t m_raiz = 0;
};
