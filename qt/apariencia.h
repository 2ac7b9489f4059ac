#pragma once

#include <QSize>

class QAbstractButton;
class QWidget;

// Small pieces of the windows' look that their designs cannot hold.
namespace apariencia {

// Sets the control's font size in points, fractions included.
void FijarPuntos(QWidget* control, double puntos);

// The access key presses the button at once: Qt would show it pressed for a moment first, and
// keys typed in that moment would act before the press.
void PulsarAlInstante(QAbstractButton* boton);

// Keeps a top-level window off the task bar whenever it is shown. On X11 the window manager is
// told through _NET_WM_STATE_SKIP_TASKBAR, set on the window just before it is mapped.
void QuitarDeLaBarraDeTareas(QWidget* ventana);

// On Wayland the dialog is kept above the window and placed over it by the compositor, which
// only a transient parent tells it (xdg_toplevel.set_parent). Elsewhere the dialog keeps no
// owner: on X11 an owner would change how the window manager treats it.
void PonerEncimaDe(QWidget* dialogo, QWidget* ventana);

// A window of one size, which the window manager is told it cannot resize.
void FijarTamano(QWidget* ventana, QSize tamano);

} // namespace apariencia
