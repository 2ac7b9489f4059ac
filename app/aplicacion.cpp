#include "aplicacion.h"

#include "manejo_errores.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include <new>
#include <stdexcept>

namespace {

// The program's title, which the platform's messages carry.
const char* const TituloPrograma = "Test";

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

QString AplicacionTest::DescribirError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::overflow_error&) {
        return QStringLiteral("Desbordamiento");
    } catch (const std::out_of_range&) {
        return QStringLiteral("Subíndice fuera del intervalo");
    } catch (const std::invalid_argument&) {
        return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Memoria insuficiente");
    } catch (...) {
    }
    return QStringLiteral("Error inesperado de la aplicación");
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
    const QString texto = QStringLiteral("Error en tiempo de ejecución:\n\n%1").arg(DescribirError(error));
    QMessageBox mensaje(QMessageBox::Critical, QString::fromLatin1(TituloPrograma), texto, QMessageBox::Ok);
    mensaje.setObjectName(QStringLiteral("MensajeError"));
    mensaje.exec();
}
