#pragma once

#include "diseno.h"

#include <string_view>

class QWidget;

namespace apariencia {

// Gives a window built by its Designer form (setupUi) what Qt's form reader leaves out of the
// same design: the client area's place, font sizes with fractions, the system colour for
// highlighted text, the tab order, the picture and the window's icon.
void AplicarDiseno(QWidget* ventana, const diseno::Ventana& diseno);

// The system's colours on the controls that the design draws in them (the highlighted-text
// colour, made readable); the window calls it again whenever its palette changes.
void AplicarColoresDelSistema(QWidget* ventana, const diseno::Ventana& diseno);

// The window's control of that design name; throws std::invalid_argument where it has none.
QWidget* ControlDelDiseno(const QWidget* ventana, std::string_view nombre);

} // namespace apariencia
