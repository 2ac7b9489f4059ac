#pragma once

#include "anotaciones_win32.h"
#include "objetos_gdi.h"

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

// The small modal dialog that shows the final rating, run by Windows' dialog manager: loaded
// from its design when it is shown; closing it, by its button or its close box, unloads it.
class MsgPuntuacion {
public:
    // The main window owns it, which keeps it off the task bar and above that window; the dialog
    // manager takes input from the owner while it is shown and gives it back before the dialog
    // goes, so that the keyboard stays with the program. Screen readers are told through the
    // main window's annotations.
    MsgPuntuacion(HWND dueno, Anotaciones& anotaciones)
        : m_dueno(dueno)
        , m_anotaciones(anotaciones)
    {
    }
    MsgPuntuacion(const MsgPuntuacion&) = delete;
    MsgPuntuacion& operator=(const MsgPuntuacion&) = delete;

    // The text for its label once it has been loaded.
    void FijarResultado(std::string_view texto) { m_resultado = texto; }
    // Loads it, puts the text into its label and shows it modal; returns once it has been
    // unloaded. An error while loading it is raised here.
    void Mostrar();

    static INT_PTR CALLBACK Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l);

private:
    void Cargar(HWND ventana);
    void OKButton_Click();

    HWND m_dueno;
    Anotaciones& m_anotaciones;
    std::string m_resultado;
    std::exception_ptr m_error;
    ObjetosGdi m_objetos;
    HWND m_ventana = nullptr;
};
