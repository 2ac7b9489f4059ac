#pragma once

class Principal;

// Opens the program's main window the way the program starts: creates it, loads it (its
// Form_Load), shows it, and arranges for the event loop to end when the main window is unloaded.
// The rating dialog closing never ends the program. Needs a QApplication.
Principal* ArrancarPrincipal();
