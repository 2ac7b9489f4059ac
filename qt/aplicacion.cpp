#include "aplicacion.h"

#include "estilo.h"
#include "manejo_errores.h"
#include "textos_error.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

AplicacionTest::AplicacionTest(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("ridevavezuruvov"));
    setApplicationVersion(QStringLiteral(ZUMBA_VERSION));
    // Ties the windows to the desktop entry and its icon; unlike a display name, it adds
    // nothing to the window titles.
    setDesktopFileName(QStringLiteral(ZUMBA_ID_ESCRITORIO));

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
    QMessageBox mensaje(QMessageBox::Critical, QString::fromUtf8(ventanas::TituloPrograma),
        QString::fromUtf8(ventanas::MensajeDeError(error)), QMessageBox::Ok);
    mensaje.setObjectName(QStringLiteral("MensajeError"));
    mensaje.exec();
}
