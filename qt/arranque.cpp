#include "arranque.h"

#include "principal.h"

#include <QApplication>

Principal* ArrancarPrincipal()
{
    // Qt counts neither the main window (a tool window) nor the dialog the way this program
    // needs: the program ends exactly when the main window is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);
    auto* principal = new Principal();
    QObject::connect(principal, &QObject::destroyed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    try {
        principal->Cargar();
    } catch (...) {
        // A window whose load failed is not loaded, and with no window loaded the program ends.
        principal->deleteLater();
        throw;
    }
    principal->show();
    principal->activateWindow();
    return principal;
}
