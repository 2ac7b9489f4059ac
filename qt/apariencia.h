#pragma once

class QWidget;

// Small pieces of the windows' look that their designs cannot hold.
namespace apariencia {

// Sets the control's font size in points, fractions included.
void FijarPuntos(QWidget* control, double puntos);

// On Wayland the dialog is kept above the window and placed over it by the compositor, which
// only a transient parent tells it (xdg_toplevel.set_parent). Elsewhere the dialog keeps no
// owner: on X11 an owner would change how the window manager treats it.
void PonerEncimaDe(QWidget* dialogo, QWidget* ventana);

} // namespace apariencia
