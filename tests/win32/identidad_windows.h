#pragma once

#include "ejecutable_windows.h"

#include <QList>

// What the Windows program must carry, checked on its resources (those of the resource script
// compiled by itself, or of an executable) with QtTest's macros: the caller checks
// QTest::currentTestFailed() afterwards.

// The version record that Windows shows for the program.
void ComprobarVersion(const QList<Recurso>& recursos);
// The program's icon group, the icon the desktop shows.
void ComprobarIconos(const QList<Recurso>& recursos);
// The application manifest.
void ComprobarManifiesto(const QList<Recurso>& recursos);
