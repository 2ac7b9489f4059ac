/*
 * Starts a headless X server and an openbox window manager as child processes, then drives and
 * inspects that display through X command-line tools. Iniciar must run first, because it sets
 * m_pantalla, which Entorno places in DISPLAY for every process started later. Every query and
 * input method goes through Herramienta, and every wait goes through the polling loop in Esperar.
 * Both children receive SIGTERM if the test process dies, and the destructor stops the window
 * manager before the server.
 */
#include "escritorio_x.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>

namespace {

// A process that dies with the test, even when the test itself is killed or crashes.
std::unique_ptr<QProcess> NuevoProceso()
{
    auto proceso = std::make_unique<QProcess>();
    // The modifier runs in the child before exec, so the child, not the test, asks the Linux
    // kernel for SIGTERM when its parent dies.
    proceso->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return proceso;
}

// Asks politely first and waits up to 3 s, then kills. The reset leaves the pointer null, so a
// second call returns at once.
void Terminar(std::unique_ptr<QProcess>& proceso)
{
    if (!proceso)
        return;
    if (proceso->state() != QProcess::NotRunning) {
        proceso->terminate();
        if (!proceso->waitForFinished(3000)) {
            proceso->kill();
            proceso->waitForFinished(3000);
        }
    }
    proceso.reset();
}

} // namespace

EscritorioX::~EscritorioX()
{
    // The window manager is the server's client, so it goes first while its display still exists.
    Terminar(m_gestor);
    Terminar(m_servidor);
}

bool EscritorioX::Iniciar(QString* error)
{
    // -displayfd makes the server pick a free display and write its number to standard output.
    m_servidor = NuevoProceso();
    m_servidor->setProcessChannelMode(QProcess::SeparateChannels);
    m_servidor->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"});
    if (!m_servidor->waitForStarted(10000)) {
        *error = "no arranca Xvfb: " + m_servidor->errorString();
        return false;
    }
    QByteArray numero;
    QDeadlineTimer limite(15000);
    // The number can arrive in pieces, so output is accumulated in 100 ms reads until a newline
    // arrives, 15 s pass, or the server exits.
    while (!numero.contains('\n') && !limite.hasExpired() && m_servidor->state() == QProcess::Running) {
        m_servidor->waitForReadyRead(100);
        numero += m_servidor->readAllStandardOutput();
    }
    if (!numero.contains('\n')) {
        *error = "Xvfb no dijo su pantalla: " + QString::fromLocal8Bit(m_servidor->readAllStandardError());
        return false;
    }
    // Removes the newline, so output "5\n" gives ":5".
    m_pantalla = ":" + QString::fromLatin1(numero.trimmed());

    m_gestor = NuevoProceso();
    // Entorno reads m_pantalla, so this must follow the display parse.
    m_gestor->setProcessEnvironment(Entorno());
    m_gestor->start("openbox", {"--sm-disable"});
    if (!m_gestor->waitForStarted(10000)) {
        *error = "no arranca openbox: " + m_gestor->errorString();
        return false;
    }
    // The window manager has started once it announces itself on the root window, and takes
    // keys once its key bindings work: Super+D shows the desktop and then hides it again.
    const bool anunciado = Esperar([this] {
        return Herramienta("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
    });
    // Each attempt presses Super+D and gives the property 500 ms to reach the wanted value. If a
    // press is lost before the bindings are loaded, the key is pressed again, up to 10 s in total.
    auto mostrandoEscritorio = [this](const char* valor) {
        return Esperar(
            [&] {
                Teclas({"super+d"});
                return Esperar(
                    [&] {
                        return Herramienta("xprop", {"-root", "_NET_SHOWING_DESKTOP"}).contains(valor);
                    },
                    500);
            },
            10000);
    };
    // Showing and then hiding the desktop leaves it as it was. The && order skips later checks
    // once one fails.
    const bool listo = anunciado && mostrandoEscritorio("= 1") && mostrandoEscritorio("= 0");
    if (!listo)
        *error = "openbox no está listo";
    return listo;
}

QProcessEnvironment EscritorioX::Entorno() const
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("DISPLAY", m_pantalla);
    // The X tools print window titles as UTF-8 only in a UTF-8 locale.
    entorno.insert("LC_ALL", "C.UTF-8");
    // Removes the host's platform, scale and auth settings so that Qt programs started here use
    // this X display unaltered.
    entorno.remove("QT_QPA_PLATFORM");
    entorno.remove("WAYLAND_DISPLAY");
    entorno.remove("QT_SCALE_FACTOR");
    entorno.remove("XAUTHORITY");
    return entorno;
}

QByteArray EscritorioX::Herramienta(const QString& programa, const QStringList& argumentos, int milisegundos) const
{
    QProcess proceso;
    proceso.setProcessEnvironment(Entorno());
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(milisegundos)) {
        proceso.kill();
        proceso.waitForFinished(1000);
        return {};
    }
    if (proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0)
        return {};
    QByteArray salida = proceso.readAllStandardOutput();
    if (salida.isNull())
        salida = QByteArray("");
    return salida;
}

QString EscritorioX::EsperarVentana(const QString& titulo, int milisegundos) const
{
    QString id;
    Esperar(
        [&] {
            const QList<QByteArray> ids
                = Herramienta("xdotool", {"search", "--onlyvisible", "--name", titulo}).split('\n');
            // Takes only the first line, and an empty id means no window yet, so the wait retries.
            id = QString::fromLatin1(ids.value(0).trimmed());
            return !id.isEmpty();
        },
        milisegundos);
    return id;
}

bool EscritorioX::HayVentana(const QString& titulo) const
{
    return !Herramienta("xdotool", {"search", "--onlyvisible", "--name", titulo}).trimmed().isEmpty();
}

QString EscritorioX::VentanaActiva() const
{
    // Active for the window manager and holding the X input focus: only then do keys reach it.
    const QString activa = QString::fromLatin1(Herramienta("xdotool", {"getactivewindow"}).trimmed());
    const QString foco = QString::fromLatin1(Herramienta("xdotool", {"getwindowfocus"}).trimmed());
    // When the two tools disagree, an empty string is returned, which matches no window id.
    return activa == foco ? activa : QString();
}

QRect EscritorioX::GeometriaCliente(const QString& ventana) const
{
    const QString info = QString::fromLocal8Bit(Herramienta("xwininfo", {"-id", ventana}));
    auto valor = [&](const QString& clave) {
        // Matches lines such as "Width:  600" and gives -1 for a key absent from the output,
        // including when xwininfo failed.
        const auto coincide = QRegularExpression(clave + R"(:\s+(-?\d+))").match(info);
        return coincide.hasMatch() ? coincide.captured(1).toInt() : -1;
    };
    return QRect(valor("Absolute upper-left X"), valor("Absolute upper-left Y"), valor("Width"), valor("Height"));
}

QString EscritorioX::Propiedad(const QString& ventana, const QString& nombre) const
{
    return QString::fromUtf8(Herramienta("xprop", {"-id", ventana, nombre})).trimmed();
}

QImage EscritorioX::Captura() const
{
    // A failed capture gives a null array and therefore a null image.
    return QImage::fromData(Herramienta("import", {"-window", "root", "png:-"}), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

void EscritorioX::Teclas(const QStringList& teclas) const
{
    Herramienta("xdotool", QStringList{"key", "--delay", "20"} + teclas);
}

void EscritorioX::Clic(QPoint punto) const
{
    Herramienta("xdotool", {"mousemove", QString::number(punto.x()), QString::number(punto.y()), "click", "1"});
}

bool EscritorioX::Esperar(const std::function<bool()>& condicion, int milisegundos)
{
    QDeadlineTimer limite(milisegundos);
    // The check runs before the deadline is tested, so it runs at least once even with 0 ms and
    // returns at once when already true. Otherwise it polls every 25 ms.
    while (!condicion()) {
        if (limite.hasExpired())
            return false;
        QThread::msleep(25);
    }
    return true;
}
