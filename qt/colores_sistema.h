#pragma once

#include <QColor>

class QWidget;

// Controls whose colours follow the user's colour scheme, and stay readable in any scheme: the
// design puts the system colour for highlighted text on dark blue, which some schemes make
// unreadable (a dark selected-text colour, a dark base for option buttons).
namespace colores {

// Text in the scheme's colour for highlighted text, over the control's own background; white
// instead where that colour has less than 4.5:1 contrast against it. The window applies it again
// whenever the scheme changes, so that it is followed while the program runs.
void UsarTextoResaltado(QWidget* control);

// An option button: its caption as above; its circle in the scheme's base colour and its dot in
// the scheme's text colour, as option buttons are drawn everywhere, each replaced where it would
// have less than 3:1 against what it sits on (the circle on the background, the dot on the circle).
void UsarColoresDeOpcion(QWidget* opcion);

} // namespace colores
