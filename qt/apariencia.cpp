/*
 * Adjusts widgets in ways their designs cannot express: fractional font sizes, and stacking for
 * dialogs on Wayland.
 */
#include "apariencia.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace apariencia {

void FijarPuntos(QWidget* control, double puntos)
{
    QFont fuente = control->font();
    fuente.setPointSizeF(puntos);
    control->setFont(fuente);
}

void PonerEncimaDe(QWidget* dialogo, QWidget* ventana)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // winId() creates the native windows, so windowHandle() is non-null for both widgets before it
    // is used below.
    dialogo->winId();
    ventana->winId();
    dialogo->windowHandle()->setTransientParent(ventana->windowHandle());
}

} // namespace apariencia
