#include "diagnosticos.h"

#include <QGuiApplication>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

const QString ConsejoPantalla
    = QStringLiteral("Ejecútelo dentro de una sesión de escritorio o indique una pantalla con DISPLAY.");
const QString ConsejoPlataforma = QStringLiteral(
    "Ejecútelo dentro de una sesión de escritorio o elija otra plataforma gráfica con QT_QPA_PLATFORM.");

// Qt 6's words, in the order it tries the platforms it was given ("wayland;xcb"): the X plugin
// names the display it failed to reach, then the plugin loader names each platform that failed.
const char* const AvisoSinPantalla = "could not connect to display";
const char* const AvisoNoEncontrada = "Could not find the Qt platform plugin";
const char* const AvisoNoCargada = "Could not load the Qt platform plugin";

// What Qt 6 says, once the windows are up, when the display goes away under them; it then ends
// the process with status 1 by itself.
const char* const AvisoWaylandRoto = "The Wayland connection broke";
const char* const AvisoWaylandFatal = "The Wayland connection experienced a fatal error";
const char* const AvisoX11Roto = "The X11 connection broke";
const QString ConsejoPerdida
    = QStringLiteral("El test no puede seguir; vuelva a ejecutarlo cuando el escritorio esté de nuevo en marcha.");

// Standard error as the program found it: where its own lines go. While the platform opens, a
// release build points descriptor 2 at /dev/null, since libraries below Qt write there by
// themselves (libwayland does when XDG_RUNTIME_DIR is missing).
int g_errorEstandar = STDERR_FILENO;
bool g_abriendoPlataforma = false;
// Why the last platform tried failed, as the line that tells the user; and which platform it was.
QString g_linea;
QString g_plataformaDeLaLinea;

void Escribir(const QString& texto)
{
    const QByteArray bytes = (texto + QLatin1Char('\n')).toLocal8Bit();
    for (qsizetype hecho = 0; hecho < bytes.size();) {
        const ssize_t escrito = ::write(g_errorEstandar, bytes.constData() + hecho, size_t(bytes.size() - hecho));
        if (escrito <= 0)
            return;
        hecho += escrito;
    }
}

void Anotar(const QString& plataforma, const QString& causa, const QString& consejo)
{
    g_plataformaDeLaLinea = plataforma;
    g_linea = QStringLiteral("ridevavezuruvov: %1. %2").arg(causa, consejo);
}

QString EntreComillas(const QString& mensaje)
{
    const qsizetype inicio = mensaje.indexOf(QLatin1Char('"'));
    const qsizetype fin = inicio < 0 ? -1 : mensaje.indexOf(QLatin1Char('"'), inicio + 1);
    return fin < 0 ? QString() : mensaje.mid(inicio + 1, fin - inicio - 1);
}

void AnotarCausa(const char* categoria, const QString& mensaje)
{
    if (qstrcmp(categoria, "qt.qpa.xcb") == 0 && mensaje.startsWith(QLatin1String(AvisoSinPantalla))) {
        const QString pantalla = mensaje.mid(qstrlen(AvisoSinPantalla)).trimmed();
        Anotar(QStringLiteral("xcb"),
            pantalla.isEmpty() ? QStringLiteral("no hay ninguna pantalla gráfica (DISPLAY no está definida)")
                               : QStringLiteral("no se puede conectar con la pantalla gráfica «%1»").arg(pantalla),
            ConsejoPantalla);
        return;
    }
    if (qstrcmp(categoria, "qt.qpa.plugin") != 0)
        return;
    const QString plataforma = EntreComillas(mensaje);
    if (mensaje.startsWith(QLatin1String(AvisoNoEncontrada)))
        Anotar(plataforma, QStringLiteral("no se encuentra la plataforma gráfica «%1» de Qt").arg(plataforma),
            ConsejoPlataforma);
    else if (mensaje.startsWith(QLatin1String(AvisoNoCargada)) && plataforma != g_plataformaDeLaLinea)
        // The Wayland plugins load only where they reach a compositor.
        Anotar(plataforma,
            plataforma.startsWith(QLatin1String("wayland"))
                ? QStringLiteral("no se puede conectar con ningún compositor de Wayland")
                : QStringLiteral("no se puede abrir la plataforma gráfica «%1» de Qt").arg(plataforma),
            ConsejoPlataforma);
}

// The line for a display lost while the program runs, or an empty one for any other message.
QString PantallaPerdida(const QString& mensaje)
{
    if (mensaje.startsWith(QLatin1String(AvisoWaylandRoto)) || mensaje.startsWith(QLatin1String(AvisoWaylandFatal)))
        return QStringLiteral("ridevavezuruvov: se ha perdido la conexión con el compositor de Wayland. %1")
            .arg(ConsejoPerdida);
    if (mensaje.startsWith(QLatin1String(AvisoX11Roto)))
        return QStringLiteral("ridevavezuruvov: se ha perdido la conexión con la pantalla gráfica (el servidor X). %1")
            .arg(ConsejoPerdida);
    return {};
}

void Diagnostico(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje)
{
    if (const QString perdida = g_abriendoPlataforma ? QString() : PantallaPerdida(mensaje); !perdida.isEmpty()) {
        // Qt would end the process silently; the user is told why, with the same status. Qt's
        // threads may find the connection broken at the same moment: the first one says it.
        static std::atomic_flag dicha;
        if (dicha.test_and_set()) {
            for (;;)
                ::pause();
        }
        Escribir(perdida);
        std::_Exit(1);
    }
    if (g_abriendoPlataforma) {
        AnotarCausa(contexto.category, mensaje);
        if (tipo == QtFatalMsg) {
            // Not a fault of the program: the user is told what to do, and no core is left behind.
            // Where a platform did open (after others failed), the fault is that platform's.
            const QString abierta = QGuiApplication::platformName();
            if (g_linea.isEmpty() || (!abierta.isEmpty() && abierta != g_plataformaDeLaLinea))
                Anotar(abierta,
                    QStringLiteral("no se puede abrir la plataforma gráfica %1de Qt")
                        .arg(abierta.isEmpty() ? QString() : QStringLiteral("«%1» ").arg(abierta)),
                    ConsejoPlataforma);
            Escribir(g_linea);
            std::_Exit(1);
        }
    }
#ifdef QT_NO_DEBUG
    if (tipo != QtFatalMsg)
        return;
#endif
    // Qt aborts after a fatal message; the message itself must reach the user.
    Escribir(qFormatLogMessage(tipo, contexto, mensaje));
}

} // namespace

void SilenciarDiagnosticos()
{
    qInstallMessageHandler(Diagnostico);
    g_abriendoPlataforma = true;
#ifdef QT_NO_DEBUG
    const int nulo = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int copia = nulo < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (copia >= 0 && ::dup2(nulo, STDERR_FILENO) >= 0)
        g_errorEstandar = copia;
    else if (copia >= 0)
        ::close(copia);
    if (nulo >= 0)
        ::close(nulo);
#endif
}

void PlataformaAbierta()
{
    g_abriendoPlataforma = false;
    if (g_errorEstandar != STDERR_FILENO) {
        ::dup2(g_errorEstandar, STDERR_FILENO);
        ::close(g_errorEstandar);
        g_errorEstandar = STDERR_FILENO;
    }
}
