#include "prefijo_wine.h"

#include <QDir>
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
        *error = "wineboot no terminó bien";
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
    // No Mono or Gecko to install: the program needs neither.
    vino.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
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
    if (!Ejecutar({"wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
            QString::number(ppp), "/f"})
        || !Ejecutar({"wine", "reg", "add", "HKCU\\Control Panel\\Colors", "/v", "HilightText", "/t", "REG_SZ", "/d",
            resaltado, "/f"})
        || !Ejecutar({"wineserver", "-w"}))
        return false;
    m_ppp = ppp;
    m_resaltado = resaltado;
    return true;
}
