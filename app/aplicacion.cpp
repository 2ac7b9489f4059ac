#include "aplicacion.h"

#include "estilo.h"
#include "manejo_errores.h"
#include "textos_error.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

QString DesdeUtf8(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

} // namespace

AplicacionTest::AplicacionTest(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("ridevavezuruvov"));
    setApplicationVersion(QStringLiteral("1.00"));
    // Ties the windows to the desktop entry and its icon; unlike a display name, it adds
    // nothing to the window titles.
    setDesktopFileName(QStringLiteral("es.zumbalandia.ridevavezuruvov"));

    // Spanish (Spain), also for what Qt itself shows, such as the buttons of a message; Qt's
    // texts are loaded when the first of them is needed, not at start-up.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // The program's own look, whatever style the desktop or the environment asks for.
    EstiloZumbalandia::Usar();

    errores::FijarManejo([this](std::exception_ptr error) { MostrarError(error); });
}

AplicacionTest::~AplicacionTest()
{
    errores::FijarManejo({});
}

bool AplicacionTest::notify(QObject* receptor, QEvent* evento)
{
    // No exception may cross Qt's event loop.
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        MostrarError(std::current_exception());
    }
    return false;
}

void AplicacionTest::CargarTextosDeQt()
{
    if (m_textosDeQtCargados)
        return;
    m_textosDeQtCargados = true;
    if (m_traduccionQt.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_traduccionQt);
}

void AplicacionTest::MostrarError(std::exception_ptr error)
{
    CargarTextosDeQt();
    QMessageBox mensaje(QMessageBox::Critical, DesdeUtf8(ventanas::TituloPrograma),
        DesdeUtf8(ventanas::MensajeDeError(error)), QMessageBox::Ok);
    mensaje.setObjectName(QStringLiteral("MensajeError"));
    mensaje.exec();
}

QString TextoSinPantalla(const QString& pantalla)
{
    const QString causa = pantalla.isEmpty()
        ? QStringLiteral("no hay ninguna pantalla gráfica (DISPLAY no está definida)")
        : QStringLiteral("no se puede conectar con la pantalla gráfica «%1»").arg(pantalla);
    return QStringLiteral("ridevavezuruvov: %1. Ejecútelo dentro de una sesión de escritorio o indique una pantalla "
                          "con DISPLAY.")
        .arg(causa);
}

namespace {

// Qt's platform plugin for X says which display it failed to reach just before Qt gives up.
const char* const AvisoSinPantalla = "could not connect to display";
QString g_pantallaFallida;
bool g_sinPantalla = false;

void Diagnostico(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje)
{
    if (tipo == QtWarningMsg && qstrcmp(contexto.category, "qt.qpa.xcb") == 0
        && mensaje.startsWith(QLatin1String(AvisoSinPantalla))) {
        g_sinPantalla = true;
        g_pantallaFallida = mensaje.mid(qstrlen(AvisoSinPantalla)).trimmed();
    }
    if (tipo == QtFatalMsg && g_sinPantalla) {
        // Not a fault of the program: the user is told what to do, and no core is left behind.
        std::fprintf(stderr, "%s\n", TextoSinPantalla(g_pantallaFallida).toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
#ifdef QT_NO_DEBUG
    if (tipo != QtFatalMsg)
        return;
#endif
    // Qt aborts after a fatal message; the message itself must reach the user.
    std::fprintf(stderr, "%s\n", qFormatLogMessage(tipo, contexto, mensaje).toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

void SilenciarDiagnosticos()
{
    qInstallMessageHandler(Diagnostico);
}
