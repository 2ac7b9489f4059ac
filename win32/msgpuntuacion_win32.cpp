#include "msgpuntuacion_win32.h"

#include "aplicacion_win32.h"
#include "diseno_ventanas.h"
#include "diseno_win32.h"
#include "texto_win32.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr int IdOKButton = IdDe(diseno::MsgPuntuacion, "OKButton");
constexpr int IdLbPuntuac = IdDe(diseno::MsgPuntuacion, "LbPuntuac");

} // namespace

void MsgPuntuacion::Mostrar()
{
    // A fixed dialog: title and close button, no icon.
    const std::vector<DWORD> plantilla
        = Plantilla(diseno::MsgPuntuacion, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0);
    const INT_PTR resultado = DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
        reinterpret_cast<const DLGTEMPLATE*>(plantilla.data()), m_dueno, Procedimiento, reinterpret_cast<LPARAM>(this));
    if (m_error)
        std::rethrow_exception(m_error);
    if (resultado == -1)
        throw std::runtime_error("no se pudo cargar el di\u00e1logo");
}

void MsgPuntuacion::Cargar(HWND ventana)
{
    m_ventana = ventana;
    CrearControles(ventana, diseno::MsgPuntuacion, m_objetos);
    PonerCliente(ventana, diseno::MsgPuntuacion.cliente);
    if (!SetDlgItemTextW(ventana, IdLbPuntuac, Ancho(m_resultado).c_str()))
        throw std::runtime_error("no se pudo poner el texto");
    // Read on opening as a dialog: its title, the rating, then the button that has the focus.
    m_anotaciones.Rol(ventana, ROLE_SYSTEM_DIALOG);
    m_anotaciones.Descripcion(ventana, Ancho(m_resultado));
}

void MsgPuntuacion::OKButton_Click()
{
    EndDialog(m_ventana, IDOK);
}

INT_PTR CALLBACK MsgPuntuacion::Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l)
{
    auto* dialogo = ObjetoDeDialogo<MsgPuntuacion>(ventana, mensaje, l);
    if (!dialogo)
        return FALSE;
    if (mensaje == WM_INITDIALOG) {
        try {
            dialogo->Cargar(ventana);
        } catch (...) {
            dialogo->m_error = std::current_exception();
            EndDialog(ventana, -1);
        }
        // The focus on the first Tab stop, "Aceptar".
        return TRUE;
    }
    switch (mensaje) {
    case WM_COMMAND:
        // The button, by any of its keys; Escape and the close box, which the dialog manager
        // turn into IDCANCEL.
        if ((LOWORD(w) == IdOKButton || LOWORD(w) == IDCANCEL) && HIWORD(w) == BN_CLICKED) {
            Invocar([dialogo] { dialogo->OKButton_Click(); });
            return TRUE;
        }
        break;
    case WM_DPICHANGED:
        Invocar([&] { CambiarPpp(ventana, diseno::MsgPuntuacion, dialogo->m_objetos, w, l); });
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return static_cast<INT_PTR>(Colorear(ventana, mensaje, w, l, diseno::MsgPuntuacion, dialogo->m_objetos));
    }
    return FALSE;
}
