#pragma once

class QWidget;

namespace apariencia {

// Keeps a top-level window whole on its screen: it opens at the place it was given wherever it
// fits, frame and title bar included; where it does not (a small screen, a large scale factor), it
// is moved the least that brings it whole into the screen's available area.
void MantenerEnPantalla(QWidget* ventana);

} // namespace apariencia
