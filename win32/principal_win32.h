#pragma once

#include "objetos_gdi.h"
#include "sesion.h"

#include <windows.h>

#include <string_view>

// The main window: the introduction, the forty questions, the running score and the one button
// that drives the test. It owns the test's session and is the window that the session drives.
class Principal : public VentanaTest {
public:
    // Creates the window and its controls from the design, not yet shown.
    Principal();
    ~Principal() override;
    Principal(const Principal&) = delete;
    Principal& operator=(const Principal&) = delete;

    // Loads the window: its load event, once, before it is first shown.
    void Cargar();
    HWND Ventana() const { return m_ventana; }

    void FijarTexto(ControlTest control, std::string_view texto) override;
    void FijarVisible(ControlTest control, bool visible) override;
    bool EstaMarcada(ControlTest opcion) override;
    void MostrarResultado(std::string_view texto) override;
    void CerrarPrincipal() override;

    static LRESULT CALLBACK Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l);

private:
    void Form_Load();
    void Boton_Click();

    HWND Control(ControlTest control) const;

    SesionTest m_sesion;
    // The control that had the keyboard when the window lost the activation, given back when it
    // is activated again (after the rating or the error's message), as a dialog does.
    HWND m_foco = nullptr;
    // What the controls are drawn with; the destructor destroys the window before these go.
    ObjetosGdi m_objetos;
    HWND m_ventana = nullptr;
};
