#pragma once

#include "escritorio_x.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A Wine prefix of the test's own, made afresh, and the settings that the tests change in its
// registry.
class PrefijoWine {
public:
    static inline const QString ResaltadoEstandar = QStringLiteral("255 255 255");

    // Makes the prefix (wineboot) on that desktop; on failure says why.
    bool Iniciar(EscritorioX& escritorio, QString* error);

    // Wine's environment for this prefix; `depurar` names Wine's debug channels to write (none by
    // default).
    QProcessEnvironment Vino(const QString& depurar = QStringLiteral("-all")) const;

    // The settings for the next program: the screen's DPI and the colour of selected text (three
    // numbers). Changed only while no program runs; Wine reads them when its server starts again.
    bool Ajustar(EscritorioX& escritorio, int ppp, const QString& resaltado);

private:
    QTemporaryDir m_carpeta;
    int m_ppp = 96;
    QString m_resaltado = ResaltadoEstandar;
};
