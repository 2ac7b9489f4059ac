#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// A private Wayland desktop for the end-to-end tests: Debian's sway on its headless backend,
// keys typed through its virtual keyboard (wtype), screenshots by grim, the window tree asked over
// its IPC socket (ipc_sway.h). sway will not run as root, so when the test is root the compositor and every client
// run as nobody, with a home and runtime folder of their own that belong to that user.
class EscritorioWayland {
public:
    // A window as the compositor's tree has it.
    struct Vista {
        QString titulo;
        // The window's own surface on the output, inside the frame that sway draws around it.
        QRect cliente;
        bool visible = false;
        bool enfocada = false;
    };

    EscritorioWayland() = default;
    ~EscritorioWayland();
    EscritorioWayland(const EscritorioWayland&) = delete;
    EscritorioWayland& operator=(const EscritorioWayland&) = delete;

    // Starts the compositor and waits until it answers; on failure says why.
    bool Iniciar(QString* error);
    // Stops the compositor as a crash would: at once, with its clients still connected.
    void Detener();

    // Starts a client on this desktop; the caller owns the process. Null if it does not start.
    std::unique_ptr<QProcess> Lanzar(const QString& programa, const QStringList& argumentos = {}) const;
    // Runs a tool on this desktop; its standard output, or a null array on failure.
    QByteArray Herramienta(const QString& programa, const QStringList& argumentos, int milisegundos = 10000) const;

    // Every window in the tree.
    QList<Vista> Vistas() const;
    // The window with exactly that title, once it is in the tree; false when the time is up.
    bool EsperarVista(const QString& titulo, Vista* vista = nullptr, int milisegundos = 10000) const;
    bool HayVista(const QString& titulo) const;
    // A command for the windows with exactly that title ("kill": the close request).
    bool Orden(const QString& titulo, const QString& orden) const;

    // Presses Enter that many times, each press a little after the last, on one virtual keyboard.
    void Intro(int veces = 1) const;
    // The whole output, as grim takes it; null on failure.
    QImage Captura() const;

    static bool Esperar(const std::function<bool()>& condicion, int milisegundos = 10000);

private:
    QProcessEnvironment Entorno() const;
    QStringList ComoUsuario(const QString& programa, const QStringList& argumentos) const;

    QTemporaryDir m_raiz;
    std::unique_ptr<QProcess> m_compositor;
    std::unique_ptr<QProcess> m_teclado;
    bool m_comoNobody = false;
    QString m_socketIpc;
};
