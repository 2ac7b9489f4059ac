#pragma once

class QWidget;

// Small pieces of the windows' look that their designs cannot hold.
namespace apariencia {

// Sets the control's font size in points, fractions included.
void FijarPuntos(QWidget* control, double puntos);

// Text in the system colour for highlighted text; it follows the user's colour scheme, also
// when the scheme changes while the program runs.
void UsarTextoResaltado(QWidget* control);

// Keeps a top-level window off the task bar whenever it is shown. On X11 the window manager is
// told through _NET_WM_STATE_SKIP_TASKBAR, set on the window just before it is mapped.
void QuitarDeLaBarraDeTareas(QWidget* ventana);

} // namespace apariencia
