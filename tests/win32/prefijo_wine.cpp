#include "prefijo_wine.h"

#include <QDir>
#include <QFile>
#include <QProcess>

bool PrefijoWine::Iniciar(EscritorioX& escritorio, QString* error)
{
    if (!m_carpeta.isValid() || !QDir(m_carpeta.path()).mkpath("tmp")) {
        *error = "no se pudo crear la carpeta del prefijo";
        return false;
    }
    QProcess* arranque = escritorio.Lanzar("wineboot", {"-i"}, Vino());
    if (!arranque) {
        *error = "no arranca wineboot (paquetes wine y wine64)";
        return false;
    }
    if (!arranque->waitForFinished(120000) || arranque->exitCode() != 0) {
        // What wineboot said last, so that a rare failure says why.
        *error = QString("wineboot no terminó bien (estado %1): %2")
                     .arg(arranque->exitCode())
                     .arg(QString::fromLocal8Bit(arranque->readAllStandardError().right(800)).trimmed());
        return false;
    }
    return true;
}

QProcessEnvironment PrefijoWine::Vino(const QString& depurar) const
{
    QProcessEnvironment vino;
    vino.insert("WINEPREFIX", m_carpeta.path());
    vino.insert("WINEDEBUG", depurar);
    // wineserver leaves its socket's folder in TMPDIR: in the prefix, it goes with it.
    vino.insert("TMPDIR", m_carpeta.filePath("tmp"));
    // No Mono or Gecko to install: the program needs neither; nor menu entries and file types for
    // a desktop that no one browses (winemenubuilder, which wineboot runs).
    vino.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d");
    return vino;
}

bool PrefijoWine::Ajustar(EscritorioX& escritorio, int ppp, const QString& resaltado)
{
    if (ppp == m_ppp && resaltado == m_resaltado)
        return true;
    const auto Ejecutar = [&](const QStringList& argumentos) {
        QProcess* proceso = escritorio.Lanzar(argumentos.first(), argumentos.mid(1), Vino());
        return proceso && proceso->waitForFinished(60000) && proceso->exitCode() == 0;
    };
    // Both values in one start of Wine's reg.
    QFile valores(m_carpeta.filePath("ajustes.reg"));
    if (!valores.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || valores.write(QString("REGEDIT4\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n\"LogPixels\"=dword:%1\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Control Panel\\Colors]\r\n\"HilightText\"=\"%2\"\r\n")
                             .arg(ppp, 8, 16, QLatin1Char('0'))
                             .arg(resaltado)
                             .toUtf8())
            < 0)
        return false;
    valores.close();
    // The file by its place on Wine's Z: drive, which is the whole file system.
    const QString ruta = "Z:" + valores.fileName().replace('/', '\\');
    if (!Ejecutar({"wine", "reg", "import", ruta}) || !Ejecutar({"wineserver", "-w"}))
        return false;
    m_ppp = ppp;
    m_resaltado = resaltado;
    return true;
}
