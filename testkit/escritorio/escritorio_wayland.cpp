/*
 * Runs a headless sway for the tests inside a temporary folder and drives it from outside. Iniciar
 * writes the configuration, prepares the home and runtime folders (given to nobody when the test
 * is root), starts sway, waits until its IPC socket answers, and then keeps one long-lived wtype
 * running. Every later client and tool gets the environment from Entorno and the command from
 * ComoUsuario, so it reaches the same display as the same user. The window tree comes over IPC and
 * Recorrer flattens it into Vista records, while keys, commands and screenshots go through wtype,
 * swaymsg and grim.
 */
#include "escritorio_wayland.h"

#include "herramientas.h"
#include "ipc_sway.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Windows float at the size they ask for, as on a stacking desktop; no Xwayland, no bar.
const char* const Configuracion = "xwayland disable\n"
                                  "output HEADLESS-1 resolution 1280x1024\n"
                                  "for_window [title=\".*\"] floating enable\n";

// Sends SIGTERM, or SIGKILL when matar is set. If the process has not exited within 3 s, it kills
// the process and waits up to another 3 s.
void Terminar(QProcess& proceso, bool matar)
{
    if (proceso.state() == QProcess::NotRunning)
        return;
    matar ? proceso.kill() : proceso.terminate();
    if (!proceso.waitForFinished(3000)) {
        proceso.kill();
        proceso.waitForFinished(3000);
    }
}

// Walks the tree depth-first, visiting "nodes" before "floating_nodes". endsWith("con") accepts
// both "con" and "floating_con", and only nodes with an app_id key, which are client windows,
// become a Vista.
void Recorrer(const QJsonObject& nodo, QList<EscritorioWayland::Vista>* vistas)
{
    if (nodo.value("type").toString().endsWith(QLatin1String("con")) && nodo.contains("app_id")) {
        auto rect = [&](const char* nombre) {
            const QJsonObject r = nodo.value(nombre).toObject();
            return QRect(
                r.value("x").toInt(), r.value("y").toInt(), r.value("width").toInt(), r.value("height").toInt());
        };
        // window_rect is the surface's place inside the container's rect.
        const QRect ventana = rect("window_rect");
        // For example, a window_rect at (0,20) inside a rect at (100,50) gives a cliente at
        // (100,70).
        vistas->append({nodo.value("name").toString(), ventana.translated(rect("rect").topLeft()),
            nodo.value("visible").toBool(), nodo.value("focused").toBool()});
    }
    for (const char* hijos : {"nodes", "floating_nodes"})
        for (const QJsonValue hijo : nodo.value(hijos).toArray())
            Recorrer(hijo.toObject(), vistas);
}

} // namespace

EscritorioWayland::~EscritorioWayland()
{
    // The keyboard is killed outright, while the compositor gets a terminate first.
    if (m_teclado)
        Terminar(*m_teclado, true);
    if (m_compositor)
        Terminar(*m_compositor, false);
}

bool EscritorioWayland::Iniciar(QString* error)
{
    m_comoNobody = geteuid() == 0;
    const passwd* nobody = m_comoNobody ? getpwnam("nobody") : nullptr;
    if (m_comoNobody && !nobody) {
        *error = "no existe el usuario nobody";
        return false;
    }
    const QDir raiz(m_raiz.path());
    QFile configuracion(raiz.filePath("sway.conf"));
    // mkdir fails when the folder already exists, so a second Iniciar on the same object fails
    // here.
    if (!m_raiz.isValid() || !raiz.mkdir("casa") || !raiz.mkdir("ejecucion")
        || !configuracion.open(QIODevice::WriteOnly) || configuracion.write(Configuracion) < 0) {
        *error = "no se pudieron crear las carpetas del escritorio";
        return false;
    }
    configuracion.close();
    // The user's own folders, private as a session's are; the rest only needs to be readable.
    const auto privada = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The root folder is owner-only apart from read and search for others. That lets nobody reach
    // sway.conf and its own folders, which are chowned below.
    QFile::setPermissions(m_raiz.path(), privada | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(configuracion.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    for (const char* carpeta : {"casa", "ejecucion"}) {
        QFile::setPermissions(raiz.filePath(carpeta), privada);
        // chown returns nonzero on failure.
        if (nobody && chown(QFile::encodeName(raiz.filePath(carpeta)).constData(), nobody->pw_uid, nobody->pw_gid)) {
            *error = "no se pudo dar las carpetas a nobody";
            return false;
        }
    }

    m_compositor = std::make_unique<QProcess>();
    // Runs in the child: sway gets SIGKILL if the test process dies.
    m_compositor->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QProcessEnvironment entorno = Entorno();
    entorno.insert("WLR_BACKENDS", "headless");
    entorno.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    entorno.insert("WLR_RENDERER", "pixman");
    m_compositor->setProcessEnvironment(entorno);
    m_compositor->setStandardOutputFile(QProcess::nullDevice());
    m_compositor->setStandardErrorFile(raiz.filePath("sway.log"));
    const QStringList orden = ComoUsuario("sway", {"-c", configuracion.fileName()});
    m_compositor->start(orden.first(), orden.mid(1));
    if (!m_compositor->waitForStarted(10000)) {
        *error = "no arranca sway: " + m_compositor->errorString();
        return false;
    }
    // Ready once it has made its IPC socket and answers on it.
    const bool listo = Esperar([&] {
        // Sockets are neither files nor folders, so QDir::System is needed to list them.
        const QStringList sockets = QDir(raiz.filePath("ejecucion")).entryList({"sway-ipc.*.sock"}, QDir::System);
        if (sockets.isEmpty() || m_compositor->state() != QProcess::Running)
            return false;
        // Setting m_socketIpc here also makes Entorno pass SWAYSOCK from now on.
        m_socketIpc = raiz.filePath("ejecucion/" + sockets.first());
        // A null answer means sway is not serving yet, so the wait repeats until its default
        // timeout.
        return !ipcsway::Preguntar(m_socketIpc, ipcsway::Version).isNull();
    });
    if (!listo) {
        QFile registro(raiz.filePath("sway.log"));
        registro.open(QIODevice::ReadOnly);
        *error = "sway no está listo: " + QString::fromLocal8Bit(registro.readAll().right(2000));
        return false;
    }
    // A virtual keyboard that stays for the whole test: with it the seat always has a keyboard,
    // and the short-lived ones that type the keys do not make clients lose and find it again.
    m_teclado = Lanzar("wtype", {"-s", "86400000"});
    if (!m_teclado) {
        *error = "no arranca wtype";
        return false;
    }
    return true;
}

void EscritorioWayland::Detener()
{
    // Unlike the destructor, this uses SIGKILL at once and leaves m_teclado running.
    if (m_compositor)
        Terminar(*m_compositor, true);
}

QProcessEnvironment EscritorioWayland::Entorno() const
{
    QProcessEnvironment entorno;
    entorno.insert("PATH", "/usr/bin:/bin");
    entorno.insert("HOME", QDir(m_raiz.path()).filePath("casa"));
    entorno.insert("XDG_RUNTIME_DIR", QDir(m_raiz.path()).filePath("ejecucion"));
    entorno.insert("LANG", "C.UTF-8");
    entorno.insert("LC_ALL", "C.UTF-8");
    // sway's first socket in a runtime folder of its own.
    entorno.insert("WAYLAND_DISPLAY", "wayland-1");
    // Empty until Iniciar has found the IPC socket.
    if (!m_socketIpc.isEmpty())
        entorno.insert("SWAYSOCK", m_socketIpc);
    herramientas::OpcionesDeLosSanitizadores(entorno);
    return entorno;
}

QStringList EscritorioWayland::ComoUsuario(const QString& programa, const QStringList& argumentos) const
{
    if (!m_comoNobody)
        return QStringList{programa} + argumentos;
    // setpriv switches to nobody:nogroup and drops supplementary groups before running the
    // program.
    return QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", programa} + argumentos;
}

std::unique_ptr<QProcess> EscritorioWayland::Lanzar(const QString& programa, const QStringList& argumentos) const
{
    auto proceso = std::make_unique<QProcess>();
    proceso->setProcessEnvironment(Entorno());
    const QStringList orden = ComoUsuario(programa, argumentos);
    proceso->start(orden.first(), orden.mid(1));
    // On failure the unique_ptr destroys the process object and the caller gets null.
    if (!proceso->waitForStarted(10000))
        return nullptr;
    return proceso;
}

QByteArray EscritorioWayland::Herramienta(
    const QString& programa, const QStringList& argumentos, int milisegundos) const
{
    return herramientas::Ejecutar(Entorno(), ComoUsuario(programa, argumentos), milisegundos);
}

QList<EscritorioWayland::Vista> EscritorioWayland::Vistas() const
{
    QList<Vista> vistas;
    // An unreadable or empty answer parses to an empty object, which gives an empty list.
    Recorrer(QJsonDocument::fromJson(ipcsway::Preguntar(m_socketIpc, ipcsway::Arbol)).object(), &vistas);
    return vistas;
}

bool EscritorioWayland::EsperarVista(const QString& titulo, Vista* vista, int milisegundos) const
{
    return Esperar(
        [&] {
            // Takes the first match in tree order, so with duplicate titles the earlier window
            // wins.
            for (const Vista& v : Vistas())
                if (v.titulo == titulo) {
                    if (vista)
                        *vista = v;
                    return true;
                }
            return false;
        },
        milisegundos);
}

bool EscritorioWayland::HayVista(const QString& titulo) const
{
    for (const Vista& v : Vistas())
        if (v.titulo == titulo)
            return true;
    return false;
}

bool EscritorioWayland::Orden(const QString& titulo, const QString& orden) const
{
    QString patron = titulo;
    // Escapes regex metacharacters so the title matches literally: "a.b (1)" becomes "a\.b \(1\)".
    // The backslash comes first in the list so that backslashes added for later characters are not
    // escaped again.
    for (const QChar c : QStringLiteral("\\.[]()*+?{}|^$"))
        patron.replace(c, QStringLiteral("\\") + c);
    // For example, this gives `[title="^a\.b \(1\)$"] kill`. It succeeds when swaymsg produced
    // output.
    return !Herramienta("swaymsg", {QString("[title=\"^%1$\"] %2").arg(patron, orden)}).isNull();
}

void EscritorioWayland::Intro(int veces) const
{
    // Every call of wtype adds a virtual keyboard and takes it away at its end: the pauses before
    // and after let the client take its keymap first and see the last key released.
    QStringList argumentos{"-s", "200"};
    // For veces=2 the arguments are -s 200, -k Return, -s 25, -k Return, -s 25, -s 200.
    for (int i = 0; i < veces; ++i)
        argumentos << "-k"
                   << "Return"
                   << "-s"
                   << "25";
    argumentos << "-s"
               << "200";
    // Allows 30 s because of the sleeps and the setup of the virtual keyboard.
    Herramienta("wtype", argumentos, 30000);
}

QImage EscritorioWayland::Captura() const
{
    // grim writes as the desktop's user: into the runtime folder, read from there.
    const QString archivo = QDir(m_raiz.path()).filePath("ejecucion/captura.png");
    QImage imagen;
    // If grim fails, imagen stays null, and converting a null image gives a null one.
    if (!Herramienta("grim", {archivo}).isNull())
        imagen.load(archivo, "PNG");
    // Removed every time, so a later capture cannot load a stale file.
    QFile::remove(archivo);
    return imagen.convertToFormat(QImage::Format_RGB32);
}

bool EscritorioWayland::Esperar(const std::function<bool()>& condicion, int milisegundos)
{
    // Shares the polling helper with the X desktop.
    return herramientas::Esperar(condicion, milisegundos);
}
