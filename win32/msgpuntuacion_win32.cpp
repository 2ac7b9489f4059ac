#include "msgpuntuacion_win32.h"

#include "aplicacion_win32.h"
#include "diseno_ventanas.h"
#include "diseno_win32.h"
#include "modal_win32.h"
#include "texto_win32.h"

#include <stdexcept>

namespace {

constexpr int IdOKButton = IdDe(diseno::MsgPuntuacion, "OKButton");
constexpr int IdLbPuntuac = IdDe(diseno::MsgPuntuacion, "LbPuntuac");

} // namespace

MsgPuntuacion::MsgPuntuacion(HWND dueno)
{
    const diseno::Ventana& diseno = diseno::MsgPuntuacion;
    // A fixed dialog: title and close button, no icon.
    m_ventana = CreateWindowExW(WS_EX_DLGMODALFRAME, Ancho(diseno.nombre).c_str(), Ancho(diseno.titulo).c_str(),
        WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, diseno.cliente.ancho, diseno.cliente.alto, dueno, nullptr,
        GetModuleHandleW(nullptr), this);
    if (!m_ventana)
        throw std::runtime_error("no se pudo cargar el di\u00e1logo");
    try {
        PonerCliente(m_ventana, diseno.cliente);
        CrearControles(m_ventana, diseno, m_objetos);
    } catch (...) {
        DestroyWindow(m_ventana);
        throw;
    }
}

MsgPuntuacion::~MsgPuntuacion()
{
    // The controls go before the fonts they are drawn with.
    if (IsWindow(m_ventana))
        DestroyWindow(m_ventana);
}

void MsgPuntuacion::FijarResultado(std::string_view texto)
{
    if (!SetDlgItemTextW(m_ventana, IdLbPuntuac, Ancho(texto).c_str()))
        throw std::runtime_error("no se pudo poner el texto");
}

void MsgPuntuacion::Mostrar()
{
    MostrarModal(m_ventana);
}

void MsgPuntuacion::OKButton_Click()
{
    DestroyWindow(m_ventana);
}

LRESULT CALLBACK MsgPuntuacion::Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l)
{
    auto* dialogo = ObjetoDeVentana<MsgPuntuacion>(ventana, mensaje, l);
    switch (mensaje) {
    case WM_COMMAND:
        // The button, by any of its keys, and Escape (the dialog manager's IDCANCEL).
        if (dialogo && (LOWORD(w) == IdOKButton || LOWORD(w) == IDCANCEL) && HIWORD(w) == BN_CLICKED) {
            Invocar([dialogo] { dialogo->OKButton_Click(); });
            return 0;
        }
        break;
    case DM_GETDEFID:
        return BotonPredeterminado(diseno::MsgPuntuacion);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (dialogo)
            return Colorear(ventana, mensaje, w, l, diseno::MsgPuntuacion, dialogo->m_objetos);
        break;
    }
    return DefWindowProcW(ventana, mensaje, w, l);
}
