#pragma once

#include "anotaciones_win32.h"
#include "mostrado.h"
#include "narrador_win32.h"
#include "objetos_gdi.h"
#include "sesion.h"

#include <windows.h>

#include <optional>
#include <string_view>

// The main window: the introduction, the forty questions, the running score and the one button
// that drives the test. It owns the test's session and is the window that the session drives. A
// modeless dialog: the dialog manager gives the focus back to the control that had it when the
// window is activated again, and Enter presses the button where the button has the focus.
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

    static INT_PTR CALLBACK Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l);

private:
    void Form_Load();
    void Boton_Click();

    HWND Control(ControlTest control) const;

    SesionTest m_sesion;
    // What the window shows, written by each window operation as it changes the window.
    Mostrado m_mostrado;
    // What the controls are drawn with; the destructor destroys the window before these go.
    ObjetosGdi m_objetos;
    // What screen readers are told of the window and its dialog, and what is said after a press.
    Anotaciones m_anotaciones;
    std::optional<Narrador> m_narrador;
    // The window's own icon, made from the design's file.
    HICON m_icono = nullptr;
    HWND m_ventana = nullptr;
};
