#include "apariencia_plataforma.h"

// Where there is no X11: Qt's own window flags and fixed size are all a window system is told.
namespace apariencia::plataforma {

void MarcarSinBarraDeTareas(QWidget*) { }

void NegarRedimensionado(QWidget*) { }

} // namespace apariencia::plataforma
