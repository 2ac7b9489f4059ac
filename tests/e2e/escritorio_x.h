#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A private X server (Xvfb on a free display) with a real window manager (openbox), started for
// the end-to-end tests and torn down with everything started in it. Every wait is bounded.
class EscritorioX {
public:
    EscritorioX() = default;
    ~EscritorioX();
    EscritorioX(const EscritorioX&) = delete;
    EscritorioX& operator=(const EscritorioX&) = delete;

    // Starts the server and the window manager; on failure says why.
    bool Iniciar(QString* error);

    // The environment for programs shown on this server.
    QProcessEnvironment Entorno() const;

    // Runs an X tool on this server; returns its standard output, or a null array on failure.
    QByteArray Herramienta(const QString& programa, const QStringList& argumentos, int milisegundos = 10000) const;

    // The id of the first window whose title matches the regular expression, once one is mapped.
    QString EsperarVentana(const QString& titulo, int milisegundos = 10000) const;
    bool HayVentana(const QString& titulo) const;
    QString VentanaActiva() const;

    // Client area on the screen, as the server has it.
    QRect GeometriaCliente(const QString& ventana) const;
    QString Propiedad(const QString& ventana, const QString& nombre) const;

    QImage Captura() const;
    void Teclas(const QStringList& teclas) const;
    void Clic(QPoint punto) const;

    // Repeats the check until it holds or the time is up.
    static bool Esperar(const std::function<bool()>& condicion, int milisegundos = 10000);

private:
    std::unique_ptr<QProcess> m_servidor;
    std::unique_ptr<QProcess> m_gestor;
    QString m_pantalla;
};
