#include "msgpuntuacion_win32.h"

#include "aplicacion_win32.h"
#include "diseno_ventanas.h"
#include "diseno_win32.h"
#include "texto_win32.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr int IdOKButton = IdDe(diseno::MsgPuntuacion, "OKButton");
constexpr int IdLbPuntuac = IdDe(diseno::MsgPuntuacion, "LbPuntuac");

void Anadir(std::vector<WORD>& palabras, const std::wstring& texto)
{
    palabras.insert(palabras.end(), texto.begin(), texto.end());
    palabras.push_back(0);
}

// A dialog template of the design's class and title with no controls: they are made from the
// design when the dialog is loaded. A fixed dialog: title and close button, no icon. Not visible
// at first, so that a dialog that fails to load is never seen.
std::vector<DWORD> Plantilla(const diseno::Ventana& diseno)
{
    std::vector<WORD> palabras(sizeof(DLGTEMPLATE) / sizeof(WORD));
    DLGTEMPLATE cabecera{};
    cabecera.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    std::memcpy(palabras.data(), &cabecera, sizeof cabecera);
    palabras.push_back(0); // no menu
    Anadir(palabras, Ancho(diseno.nombre));
    Anadir(palabras, Ancho(diseno.titulo));
    // The template starts on a DWORD boundary.
    std::vector<DWORD> plantilla((palabras.size() + 1) / 2);
    std::memcpy(plantilla.data(), palabras.data(), palabras.size() * sizeof(WORD));
    return plantilla;
}

} // namespace

void MsgPuntuacion::Mostrar()
{
    const std::vector<DWORD> plantilla = Plantilla(diseno::MsgPuntuacion);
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
    if (mensaje == WM_INITDIALOG) {
        auto* dialogo = reinterpret_cast<MsgPuntuacion*>(l);
        SetWindowLongPtrW(ventana, DWLP_USER, l);
        try {
            dialogo->Cargar(ventana);
        } catch (...) {
            dialogo->m_error = std::current_exception();
            EndDialog(ventana, -1);
        }
        // The focus on the first Tab stop, "Aceptar".
        return TRUE;
    }
    auto* dialogo = reinterpret_cast<MsgPuntuacion*>(GetWindowLongPtrW(ventana, DWLP_USER));
    if (!dialogo)
        return FALSE;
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
