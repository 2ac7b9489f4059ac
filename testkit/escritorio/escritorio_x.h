#pragma once

#include "conexion_x.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// A private X server (Xvfb on a free display) with a real window manager (openbox), started for
// the end-to-end tests and torn down with everything started in it. Every wait is bounded.
// Programs shown on it get an environment built from nothing: the display, a fresh home and
// runtime folder, a UTF-8 locale, and either a session bus of the desktop's own or no bus at all.
class EscritorioX {
public:
    enum class Bus {
        Sesion, // a desktop session, as most users have one
        Ninguno, // a minimal system: no session bus for the program to find
    };

    // A screen of that size in pixels.
    explicit EscritorioX(Bus bus = Bus::Sesion, QSize pantalla = QSize(1920, 1200))
        : m_bus(bus)
        , m_tamano(pantalla)
    {
    }
    ~EscritorioX();
    EscritorioX(const EscritorioX&) = delete;
    EscritorioX& operator=(const EscritorioX&) = delete;

    // Starts the server and the window manager; on failure says why.
    bool Iniciar(QString* error);
    // Kills the X server, as a crash would, with its clients still connected.
    void MatarServidor();

    // The environment for programs shown on this server.
    QProcessEnvironment Entorno() const;
    Bus TipoDeBus() const { return m_bus; }
    // The processes connected to the session bus, if there is one.
    QList<qint64> ProcesosEnElBus() const;

    // Starts a program on this desktop, with the desktop's environment and whatever `extra` adds;
    // it is ended with the desktop. Null if it does not start.
    QProcess* Lanzar(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& extra = {});

    // Runs an X tool on this server; returns its standard output, or a null array on failure.
    QByteArray Herramienta(const QString& programa, const QStringList& argumentos, int milisegundos = 10000) const;

    // The id of the first window whose title matches the regular expression, once one is mapped.
    QString EsperarVentana(const QString& titulo, int milisegundos = 10000) const;
    bool HayVentana(const QString& titulo) const;
    QString VentanaActiva() const;

    // Client area on the screen, as the server has it.
    QRect GeometriaCliente(const QString& ventana) const;
    // The whole window with the frame that the window manager put around it (_NET_FRAME_EXTENTS).
    QRect GeometriaMarco(const QString& ventana) const;
    QString Propiedad(const QString& ventana, const QString& nombre) const;

    // The screen's rectangle, as the server has it.
    QRect Pantalla() const;
    // The whole screen, or that part of it.
    QImage Captura() const;
    QImage Captura(const QRect& zona) const;
    // Presses those keys in turn, each a little after the last.
    void Teclas(const QStringList& teclas) const;
    void Clic(QPoint punto) const;
    // A click at each point in turn, all given at once.
    void Clics(const QList<QPoint>& puntos) const;

    // Repeats the check until it holds or the time is up.
    static bool Esperar(const std::function<bool()>& condicion, int milisegundos = 10000);

private:
    bool IniciarBus(QString* error);

    Bus m_bus;
    QSize m_tamano;
    QTemporaryDir m_raiz;
    std::unique_ptr<QProcess> m_servidor;
    std::unique_ptr<QProcess> m_procesoBus;
    std::unique_ptr<QProcess> m_gestor;
    std::vector<std::unique_ptr<QProcess>> m_lanzados;
    // What the tests look at while they wait, asked without a process a question.
    std::unique_ptr<ConexionX> m_x;
    QString m_pantalla;
    QString m_direccionBus;
};
