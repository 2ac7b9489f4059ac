#pragma once

class QWidget;

// What only the window system can be told about a top-level window, just before it is mapped.
// Each window system has its own file of these; the build picks the one that applies.
namespace apariencia::plataforma {

// No task-bar entry for the window.
void MarcarSinBarraDeTareas(QWidget* ventana);

// The window manager offers no resizing (the window has one size).
void NegarRedimensionado(QWidget* ventana);

} // namespace apariencia::plataforma
