#include "comprobar.h"
#include "conductor.h"
#include "texto_win32.h"
#include "ventanas_ajenas.h"

#include <cmath>
#include <vector>

// Every text on show fits its control's box at the window's scale, measured with the design's
// font at that DPI as Windows lays the control's text out: a label wraps at words within its
// client area; an option's caption wraps right of its circle; a button's caption is one line
// inside its edges. A line cut off at the bottom would lose part of a question or an answer.
namespace {

HFONT Fuente(const diseno::Fuente& fuente, UINT ppp)
{
    LOGFONTW logica{};
    if (fuente.familia.empty()) {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logica, &logica);
        HDC pantalla = GetDC(nullptr);
        logica.lfHeight = MulDiv(logica.lfHeight, static_cast<int>(ppp), GetDeviceCaps(pantalla, LOGPIXELSY));
        ReleaseDC(nullptr, pantalla);
    } else {
        logica.lfHeight = -static_cast<int>(std::lround(fuente.puntos * ppp / 72.0));
        logica.lfWeight = fuente.negrita ? FW_BOLD : FW_NORMAL;
        logica.lfCharSet = ANSI_CHARSET;
        Ancho(fuente.familia).copy(logica.lfFaceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectW(&logica);
}

std::string Medida(const RECT& r)
{
    return std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

} // namespace

void ComprobarTextosCaben(HWND ventana, const diseno::Ventana& diseno, UINT ppp, const std::string& cuando)
{
    HDC dc = CreateCompatibleDC(nullptr);
    for (const diseno::Control& control : diseno.controles) {
        const bool etiqueta = control.clase == diseno::Clase::Etiqueta;
        const bool opcion = control.clase == diseno::Clase::Opcion;
        const bool boton = control.clase == diseno::Clase::Boton;
        HWND hijo = GetDlgItem(ventana, control.id);
        if (!(etiqueta || opcion || boton) || !hijo || !IsWindowVisible(hijo))
            continue;
        const std::wstring texto = Ancho(Texto(hijo));
        HFONT fuente = Fuente(control.fuente, ppp);
        HGDIOBJ anterior = SelectObject(dc, fuente);
        RECT caja{};
        GetClientRect(hijo, &caja);
        UINT formato = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX;
        if (opcion) {
            // Windows' own layout of a radio button: the circle, then half a "0", then the text.
            int cero = 0;
            GetCharWidth32W(dc, L'0', L'0', &cero);
            caja.left += MulDiv(12, static_cast<int>(ppp), 96) + 1 + cero / 2;
        } else if (boton) {
            InflateRect(&caja, -MulDiv(3, static_cast<int>(ppp), 96), -MulDiv(3, static_cast<int>(ppp), 96));
            formato = DT_CALCRECT | DT_SINGLELINE;
        } else if (etiqueta) {
            formato |= DT_EDITCONTROL;
        }
        RECT necesita{caja.left, caja.top, caja.right, caja.top};
        DrawTextW(dc, texto.c_str(), static_cast<int>(texto.size()), &necesita, formato);
        SelectObject(dc, anterior);
        DeleteObject(fuente);
        const bool cabe = necesita.right - necesita.left <= caja.right - caja.left
            && necesita.bottom - necesita.top <= caja.bottom - caja.top;
        Comprobar(cabe,
            cuando + ": el texto de " + std::string(control.nombre) + " necesita " + Medida(necesita) + " en "
                + Medida(caja) + ": «" + Utf8(texto) + "»");
    }
    DeleteDC(dc);
}
