#include "principal_win32.h"

#include "aplicacion_win32.h"
#include "diseno_ventanas.h"
#include "diseno_win32.h"
#include "imagen_win32.h"
#include "msgpuntuacion_win32.h"
#include "texto_win32.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr int IdBoton = IdDe(diseno::Principal, "Boton");

} // namespace

Principal::Principal()
    : m_sesion(*this)
{
    const diseno::Ventana& diseno = diseno::Principal;
    // A sizable tool window: narrow title bar with only a close button, no task-bar entry.
    const std::vector<DWORD> plantilla
        = Plantilla(diseno, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW);
    m_ventana = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
        reinterpret_cast<const DLGTEMPLATE*>(plantilla.data()), nullptr, Procedimiento, reinterpret_cast<LPARAM>(this));
    if (!m_ventana)
        throw std::runtime_error("no se pudo crear la ventana principal");
    try {
        PonerCliente(m_ventana, diseno.cliente);
        if (!diseno.icono.empty()) {
            m_icono = CargarIcono(Ancho(diseno.nombre), 16);
            SendMessageW(m_ventana, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icono));
            SendMessageW(m_ventana, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icono));
        }
        CrearControles(m_ventana, diseno, m_objetos);
        m_narrador.emplace(m_ventana, m_anotaciones, m_mostrado);
        EnfocarPrimero(m_ventana);
    } catch (...) {
        // A window that was never loaded: gone without a trace, and without ending the program
        // before its error has been shown.
        SetWindowLongPtrW(m_ventana, DWLP_USER, 0);
        DestroyWindow(m_ventana);
        if (m_icono)
            DestroyIcon(m_icono);
        throw;
    }
}

Principal::~Principal()
{
    // The controls go before the fonts they are drawn with, the window before its icon.
    if (IsWindow(m_ventana))
        DestroyWindow(m_ventana);
    if (m_icono)
        DestroyIcon(m_icono);
}

void Principal::Cargar()
{
    Form_Load();
}

void Principal::Form_Load()
{
    m_sesion.Cargar();
}

void Principal::Boton_Click()
{
    m_sesion.Avanzar();
}

HWND Principal::Control(ControlTest control) const
{
    HWND ventana = GetDlgItem(m_ventana, diseno::Buscar(diseno::Principal, NombreControl(control)).id);
    if (!ventana)
        throw std::invalid_argument("control desconocido");
    return ventana;
}

void Principal::FijarTexto(ControlTest control, std::string_view texto)
{
    if (control == ControlTest::Imagen)
        throw std::invalid_argument("la imagen no tiene texto");
    if (!SetWindowTextW(Control(control), Ancho(texto).c_str()))
        throw std::runtime_error("no se pudo poner el texto");
    m_mostrado.FijarTexto(control, texto);
    m_narrador->Cambio();
}

void Principal::FijarVisible(ControlTest control, bool visible)
{
    ShowWindow(Control(control), visible ? SW_SHOWNA : SW_HIDE);
    m_mostrado.FijarVisible(control, visible);
    m_narrador->Cambio();
}

bool Principal::EstaMarcada(ControlTest opcion)
{
    if (opcion != ControlTest::Option1 && opcion != ControlTest::Option2 && opcion != ControlTest::Option3)
        throw std::invalid_argument("el control no es una opción");
    return SendMessageW(Control(opcion), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Principal::MostrarResultado(std::string_view texto)
{
    // What the press has shown is said before the dialog takes the screen reader over.
    m_narrador->Decir();
    MsgPuntuacion dialogo(m_ventana, m_anotaciones);
    dialogo.FijarResultado(texto);
    dialogo.Mostrar();
}

void Principal::CerrarPrincipal()
{
    // Off the screen at once; the object lives until the press handler has returned.
    ShowWindow(m_ventana, SW_HIDE);
    PostMessageW(m_ventana, WM_CLOSE, 0, 0);
}

INT_PTR CALLBACK Principal::Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l)
{
    auto* principal = ObjetoDeDialogo<Principal>(ventana, mensaje, l);
    if (!principal)
        return FALSE;
    switch (mensaje) {
    case WM_INITDIALOG:
        // The controls come once the window exists, and the focus with them (the constructor).
        return FALSE;
    case WM_COMMAND:
        // The button, by any of its keys. Enter anywhere else reaches the window as IDOK, Escape
        // as IDCANCEL: this window has no such buttons, and they do nothing.
        if (LOWORD(w) == IdBoton && HIWORD(w) == BN_CLICKED) {
            Invocar([principal] { principal->Boton_Click(); });
            principal->m_narrador->Decir();
            return TRUE;
        }
        break;
    case WM_CLOSE:
        // A dialog's close box asks for IDCANCEL; this window's unloads it, and the program ends.
        DestroyWindow(ventana);
        return TRUE;
    case WM_DPICHANGED:
        Invocar([&] { CambiarPpp(ventana, diseno::Principal, principal->m_objetos, w, l); });
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return static_cast<INT_PTR>(Colorear(ventana, mensaje, w, l, diseno::Principal, principal->m_objetos));
    case WM_DESTROY:
        // No window of the program is left.
        PostQuitMessage(0);
        return TRUE;
    }
    return FALSE;
}
