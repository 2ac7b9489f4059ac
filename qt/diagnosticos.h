#pragma once

// Keeps Qt's own diagnostics off standard output and standard error in release builds: the
// program has no console. Debug builds keep them. A fatal one is never silenced, except one that
// comes while the windowing platform opens and takes the first window (no X display, no Wayland
// compositor, a platform plugin missing or failing, no screen): then the program says why in one
// Spanish line on standard error and ends with status 1 instead of aborting. Call it before the
// application object is created.
void SilenciarDiagnosticos();

// The main window has been handed to the platform: from here on a fatal diagnostic is Qt's own.
void PlataformaAbierta();
