#pragma once

#include "objetos_gdi.h"

#include <windows.h>

#include <string_view>

// The small modal dialog that shows the final rating. Loaded from its design when it is made;
// closing it, by its button or its close box, unloads it.
class MsgPuntuacion {
public:
    // The main window owns it, which keeps it off the task bar and above that window.
    explicit MsgPuntuacion(HWND dueno);
    ~MsgPuntuacion();
    MsgPuntuacion(const MsgPuntuacion&) = delete;
    MsgPuntuacion& operator=(const MsgPuntuacion&) = delete;

    void FijarResultado(std::string_view texto);
    // Shows it modal for the whole program and returns once it has been unloaded.
    void Mostrar();

    static LRESULT CALLBACK Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l);

private:
    void OKButton_Click();

    ObjetosGdi m_objetos;
    HWND m_ventana = nullptr;
};
