#include "escritorio_x.h"

#include "conexion_x.h"
#include "herramientas.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <QDirIterator>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process that dies with the test, even when the test itself is killed or crashes.
std::unique_ptr<QProcess> NuevoProceso()
{
    auto proceso = std::make_unique<QProcess>();
    proceso->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return proceso;
}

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

// Processes that the desktop's programs left behind (a bus that libdbus autolaunched, say) become
// this test's children, since it is their subreaper; none may outlive the test.
void TerminarHuerfanos()
{
    const QByteArray padre = QByteArray::number(getpid());
    QDirIterator procesos("/proc", {"[0-9]*"}, QDir::Dirs);
    while (procesos.hasNext()) {
        QFile estado(procesos.next() + "/stat");
        if (!estado.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its last ')'.
        const QByteArray linea = estado.readAll();
        const QList<QByteArray> campos = linea.mid(linea.lastIndexOf(')') + 2).split(' ');
        if (campos.size() > 1 && campos[1] == padre) {
            const pid_t pid = procesos.fileName().toInt();
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
}

// Reads the first line that a starting process writes to its standard output.
QByteArray PrimeraLinea(QProcess& proceso, int milisegundos)
{
    QByteArray leido;
    QDeadlineTimer limite(milisegundos);
    while (!leido.contains('\n') && !limite.hasExpired() && proceso.state() == QProcess::Running) {
        proceso.waitForReadyRead(100);
        leido += proceso.readAllStandardOutput();
    }
    return leido.contains('\n') ? leido.left(leido.indexOf('\n')).trimmed() : QByteArray();
}

} // namespace

EscritorioX::~EscritorioX()
{
    m_x.reset();
    for (auto& lanzado : m_lanzados)
        Terminar(lanzado);
    Terminar(m_gestor);
    Terminar(m_procesoBus);
    Terminar(m_servidor);
    TerminarHuerfanos();
}

bool EscritorioX::Iniciar(QString* error)
{
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // The desktop's home and runtime folder; the runtime folder is private, as the desktop's is.
    if (!m_raiz.isValid() || !QDir(m_raiz.path()).mkdir("casa") || !QDir(m_raiz.path()).mkdir("ejecucion")
        || !QFile::setPermissions(
            m_raiz.filePath("ejecucion"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        *error = "no se pudieron crear las carpetas del escritorio";
        return false;
    }

    // -displayfd makes the server pick a free display and write its number to standard output.
    m_servidor = NuevoProceso();
    m_servidor->setProcessEnvironment(Entorno());
    m_servidor->setProcessChannelMode(QProcess::SeparateChannels);
    const QString pantalla = QString("%1x%2x24").arg(m_tamano.width()).arg(m_tamano.height());
    m_servidor->start("Xvfb", {"-displayfd", "1", "-screen", "0", pantalla, "-nolisten", "tcp", "-noreset"});
    if (!m_servidor->waitForStarted(10000)) {
        *error = "no arranca Xvfb: " + m_servidor->errorString();
        return false;
    }
    const QByteArray numero = PrimeraLinea(*m_servidor, 15000);
    if (numero.isEmpty()) {
        *error = "Xvfb no dijo su pantalla: " + QString::fromLocal8Bit(m_servidor->readAllStandardError());
        return false;
    }
    m_pantalla = ":" + QString::fromLatin1(numero);
    m_x = std::make_unique<ConexionX>();
    if (!m_x->Abrir(m_pantalla)) {
        *error = "no hay conexión con Xvfb en " + m_pantalla;
        return false;
    }
    if (m_bus == Bus::Sesion && !IniciarBus(error))
        return false;

    m_gestor = NuevoProceso();
    m_gestor->setProcessEnvironment(Entorno());
    m_gestor->start("openbox", {"--sm-disable"});
    if (!m_gestor->waitForStarted(10000)) {
        *error = "no arranca openbox: " + m_gestor->errorString();
        return false;
    }
    // The window manager has started once it announces itself on the root window, and takes
    // keys once its key bindings work: Super+D shows the desktop and then hides it again.
    const bool anunciado = Esperar([this] { return !m_x->Numeros(m_x->Raiz(), "_NET_SUPPORTING_WM_CHECK").isEmpty(); });
    auto mostrandoEscritorio = [this](quint32 valor) {
        return Esperar(
            [&] {
                Teclas({"super+d"});
                return Esperar(
                    [&] { return m_x->Numeros(m_x->Raiz(), "_NET_SHOWING_DESKTOP") == QList<quint32>{valor}; }, 500);
            },
            10000);
    };
    const bool listo = anunciado && mostrandoEscritorio(1) && mostrandoEscritorio(0);
    if (!listo)
        *error = "openbox no está listo";
    return listo;
}

void EscritorioX::MatarServidor()
{
    if (m_servidor && m_servidor->state() != QProcess::NotRunning) {
        m_servidor->kill();
        m_servidor->waitForFinished(3000);
    }
}

bool EscritorioX::IniciarBus(QString* error)
{
    // The session's own bus, as a desktop session starts one for its programs.
    m_procesoBus = NuevoProceso();
    m_procesoBus->setProcessEnvironment(Entorno());
    m_procesoBus->start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!m_procesoBus->waitForStarted(10000)) {
        *error = "no arranca dbus-daemon: " + m_procesoBus->errorString();
        return false;
    }
    m_direccionBus = QString::fromLatin1(PrimeraLinea(*m_procesoBus, 10000));
    if (m_direccionBus.isEmpty())
        *error = "dbus-daemon no dijo su dirección: " + QString::fromLocal8Bit(m_procesoBus->readAllStandardError());
    return !m_direccionBus.isEmpty();
}

QList<qint64> EscritorioX::ProcesosEnElBus() const
{
    auto preguntar = [this](const QString& metodo, const QStringList& argumentos) {
        return QString::fromUtf8(Herramienta("dbus-send",
            QStringList{"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus." + metodo}
                + argumentos));
    };
    QList<qint64> procesos;
    const QRegularExpression nombreUnico(R"re(string "(:[0-9.]+)")re");
    for (const auto& nombre : nombreUnico.globalMatch(preguntar("ListNames", {}))) {
        const auto pid = QRegularExpression(R"(uint32 (\d+))")
                             .match(preguntar("GetConnectionUnixProcessID", {"string:" + nombre.captured(1)}));
        if (pid.hasMatch())
            procesos << pid.captured(1).toLongLong();
    }
    return procesos;
}

QProcessEnvironment EscritorioX::Entorno() const
{
    // Nothing of the caller's environment: what the programs see is the desktop's alone.
    QProcessEnvironment entorno;
    entorno.insert("PATH", "/usr/bin:/bin");
    entorno.insert("HOME", m_raiz.filePath("casa"));
    entorno.insert("XDG_RUNTIME_DIR", m_raiz.filePath("ejecucion"));
    // The X tools print window titles as UTF-8 only in a UTF-8 locale.
    entorno.insert("LANG", "C.UTF-8");
    entorno.insert("LC_ALL", "C.UTF-8");
    if (!m_pantalla.isEmpty())
        entorno.insert("DISPLAY", m_pantalla);
    if (!m_direccionBus.isEmpty())
        entorno.insert("DBUS_SESSION_BUS_ADDRESS", m_direccionBus);
    herramientas::OpcionesDeLosSanitizadores(entorno);
    return entorno;
}

QProcess* EscritorioX::Lanzar(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& extra)
{
    auto proceso = NuevoProceso();
    QProcessEnvironment entorno = Entorno();
    entorno.insert(extra);
    proceso->setProcessEnvironment(entorno);
    proceso->start(programa, argumentos);
    if (!proceso->waitForStarted(10000))
        return nullptr;
    m_lanzados.push_back(std::move(proceso));
    return m_lanzados.back().get();
}
