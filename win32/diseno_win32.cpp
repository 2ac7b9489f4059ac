/*
 * Builds the design's windows as Win32 dialogs. RegistrarClase must run first, giving each design
 * a class driven by DefDlgProcW. Plantilla then yields an in-memory template that names that
 * class. Once the dialog exists, CrearControles makes every child from the design's list, fixes
 * the option groups' Tab stops and hands over to Maquetar, which sets places, sizes, fonts and
 * pictures for a DPI. CambiarPpp repeats that layout when the DPI changes, and Colorear supplies
 * the design's colours while the dialog paints.
 */
#include "diseno_win32.h"

#include "escala_win32.h"
#include "texto_win32.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

struct ClaseWin32 {
    const wchar_t* clase;
    DWORD estilo;
};

// An option starts a new exclusive group, and is its one Tab stop, unless the control created
// just before it is an option of the same frame.
ClaseWin32 DeClase(const diseno::Control& control, const diseno::Control* anterior)
{
    // Every kind except a continuing option takes WS_GROUP, so the arrow keys inside a radio group
    // stop at the next control of any other kind. Example: options A and B in one frame give A
    // WS_GROUP|WS_TABSTOP and B neither.
    switch (control.clase) {
    case diseno::Clase::Marco:
        return {L"BUTTON", BS_GROUPBOX | WS_GROUP};
    case diseno::Clase::Contenedor:
        return {L"STATIC", SS_LEFT | WS_GROUP};
    case diseno::Clase::Etiqueta:
        // SS_NOPREFIX shows an ampersand literally instead of underlining an access key, and
        // SS_EDITCONTROL wraps long text as a multiline edit control would.
        return {L"STATIC", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL | WS_GROUP};
    case diseno::Clase::Opcion: {
        const bool sigueGrupo
            = anterior && anterior->clase == diseno::Clase::Opcion && anterior->contenedor == control.contenedor;
        const DWORD grupo = sigueGrupo ? 0 : WS_GROUP | WS_TABSTOP;
        return {L"BUTTON", BS_AUTORADIOBUTTON | BS_MULTILINE | grupo};
    }
    case diseno::Clase::Boton: {
        const DWORD tipo = control.predeterminado ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        return {L"BUTTON", tipo | WS_TABSTOP | WS_GROUP};
    }
    case diseno::Clase::Imagen:
        return {L"STATIC", SS_BITMAP | WS_GROUP};
    }
    throw std::invalid_argument("clase de control desconocida");
}

void Anadir(std::vector<WORD>& palabras, const std::wstring& texto)
{
    // Each wchar_t goes in as one WORD, since the template's strings are UTF-16, followed by a
    // terminating zero.
    palabras.insert(palabras.end(), texto.begin(), texto.end());
    palabras.push_back(0);
}

} // namespace

void RegistrarClase(const diseno::Ventana& ventana)
{
    const std::wstring nombre = Ancho(ventana.nombre);
    WNDCLASSEXW clase{};
    clase.cbSize = sizeof clase;
    clase.lpfnWndProc = DefDlgProcW;
    clase.cbWndExtra = DLGWINDOWEXTRA;
    clase.hInstance = GetModuleHandleW(nullptr);
    clase.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The class owns its brush: Windows deletes it with the class.
    clase.hbrBackground = ventana.fondo.tipo == diseno::TipoColor::Estandar ? GetSysColorBrush(COLOR_BTNFACE)
                                                                            : CreateSolidBrush(Rgb(ventana.fondo));
    clase.lpszClassName = nombre.c_str();
    // This also fails, and so throws, when a class of that name is already registered, so each
    // design can be registered only once.
    if (!RegisterClassExW(&clase))
        throw std::runtime_error("no se pudo registrar la clase de ventana");
}

std::vector<DWORD> Plantilla(const diseno::Ventana& ventana, DWORD estilo, DWORD estiloExtendido)
{
    // The header's other fields stay zero: no controls, and position and size zero, which
    // PonerCliente sets later.
    std::vector<WORD> palabras(sizeof(DLGTEMPLATE) / sizeof(WORD));
    DLGTEMPLATE cabecera{};
    cabecera.style = estilo;
    cabecera.dwExtendedStyle = estiloExtendido;
    std::memcpy(palabras.data(), &cabecera, sizeof cabecera);
    palabras.push_back(0); // no menu
    Anadir(palabras, Ancho(ventana.nombre));
    Anadir(palabras, Ancho(ventana.titulo));
    // The template starts on a DWORD boundary.
    std::vector<DWORD> plantilla((palabras.size() + 1) / 2);
    // Rounding up keeps an odd last word: 15 words need 8 DWORDs, and the unused half of the last
    // one stays zero from the vector's initialisation.
    std::memcpy(plantilla.data(), palabras.data(), palabras.size() * sizeof(WORD));
    return plantilla;
}

void PonerCliente(HWND ventana, const diseno::Rect& cliente)
{
    const RECT r = MarcoEnPantalla(ventana, cliente, PuntosPorPulgada(ventana));
    SetWindowPos(ventana, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CrearControles(HWND ventana, const diseno::Ventana& diseno, ObjetosGdi& objetos)
{
    // Tab follows the order the controls are created in, which is the design's list.
    const diseno::Control* anterior = nullptr;
    for (const diseno::Control& control : diseno.controles) {
        const auto [clase, estilo] = DeClase(control, anterior);
        anterior = &control;
        const std::wstring texto = Ancho(control.texto);
        // Every child starts at the origin with zero size, and Maquetar places it. A picture gets
        // no text because its bitmap comes later. The design's id becomes the child's control ID,
        // which GetDlgItem relies on afterwards.
        HWND hijo = CreateWindowExW(0, clase, control.clase == diseno::Clase::Imagen ? nullptr : texto.c_str(),
            WS_CHILD | WS_VISIBLE | estilo, 0, 0, 0, 0, ventana,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), GetModuleHandleW(nullptr), nullptr);
        if (!hijo)
            throw std::runtime_error("no se pudo crear un control");
        if (control.marcada)
            SendMessageW(hijo, BM_SETCHECK, BST_CHECKED, 0);
    }
    // A group's one Tab stop is its selected option, where Tab enters the group; selecting
    // another moves it there (the buttons do that themselves from then on).
    for (const diseno::Control& marcada : diseno.controles)
        if (marcada.clase == diseno::Clase::Opcion && marcada.marcada)
            for (const diseno::Control& otra : diseno.controles)
                if (otra.clase == diseno::Clase::Opcion && otra.contenedor == marcada.contenedor)
                    if (HWND hijo = GetDlgItem(ventana, otra.id)) {
                        // Example: in a frame of three options with the second selected, DeClase
                        // gave the first option the Tab stop; this loop moves it to the second and
                        // clears it on the rest of that frame.
                        const LONG_PTR estilo = GetWindowLongPtrW(hijo, GWL_STYLE) & ~LONG_PTR{WS_TABSTOP};
                        SetWindowLongPtrW(hijo, GWL_STYLE, estilo | (&otra == &marcada ? WS_TABSTOP : 0));
                    }
    Maquetar(ventana, diseno, objetos, PuntosPorPulgada(ventana));
}

void Maquetar(HWND ventana, const diseno::Ventana& diseno, ObjetosGdi& objetos, UINT ppp)
{
    for (const diseno::Control& control : diseno.controles) {
        HWND hijo = GetDlgItem(ventana, control.id);
        if (!hijo)
            continue;
        // Example at 144 DPI: a control at x 10 with width 20 gets left 15 and right 45.
        const RECT r = Escalar(control.enVentana, ppp);
        SIZE tamano{r.right - r.left, r.bottom - r.top};
        // A container groups the frames it holds and draws nothing: it takes no room, so that
        // it cannot paint over them.
        if (control.clase == diseno::Clase::Contenedor)
            tamano = {0, 0};
        SendMessageW(hijo, WM_SETFONT, reinterpret_cast<WPARAM>(objetos.Fuente(control.fuente, ppp)), FALSE);
        // The picture is exactly as large as its control: the bitmap first, which sizes the
        // control to itself, then the place.
        if (control.clase == diseno::Clase::Imagen)
            SendMessageW(hijo, STM_SETIMAGE, IMAGE_BITMAP,
                reinterpret_cast<LPARAM>(objetos.Imagen(Ancho(control.nombre), tamano, ppp)));
        // This comes after the bitmap so that the size the control keeps is this one, not the
        // bitmap's own.
        SetWindowPos(hijo, nullptr, r.left, r.top, tamano.cx, tamano.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    objetos.Conservar(ppp);
    InvalidateRect(ventana, nullptr, TRUE);
}

void CambiarPpp(HWND ventana, const diseno::Ventana& diseno, ObjetosGdi& objetos, WPARAM w, LPARAM l)
{
    // WM_DPICHANGED carries the new DPI in both words of w, and in l a rectangle that Windows
    // suggests for the window at that DPI.
    Maquetar(ventana, diseno, objetos, HIWORD(w));
    const RECT* sugerido = reinterpret_cast<const RECT*>(l);
    SetWindowPos(ventana, nullptr, sugerido->left, sugerido->top, sugerido->right - sugerido->left,
        sugerido->bottom - sugerido->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void EnfocarPrimero(HWND ventana)
{
    // With TRUE, WM_NEXTDLGCTL takes w as the control itself and lets the dialog manager move the
    // default push button along with the focus.
    if (HWND primero = GetNextDlgTabItem(ventana, nullptr, FALSE))
        SendMessageW(ventana, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(primero), TRUE);
}

LRESULT Colorear(HWND ventana, UINT mensaje, WPARAM w, LPARAM l, const diseno::Ventana& diseno, ObjetosGdi& objetos)
{
    const LRESULT estandar = DefWindowProcW(ventana, mensaje, w, l);
    if (mensaje == WM_CTLCOLORDLG)
        return diseno.fondo.tipo == diseno::TipoColor::Estandar
            ? estandar
            : reinterpret_cast<LRESULT>(objetos.Pincel(Rgb(diseno.fondo)));
    // For these messages l is the control that asks; an id the design does not list gets the
    // default answer.
    const int id = GetDlgCtrlID(reinterpret_cast<HWND>(l));
    const auto control = std::find_if(
        diseno.controles.begin(), diseno.controles.end(), [id](const diseno::Control& c) { return c.id == id; });
    if (control == diseno.controles.end())
        return estandar;
    auto dc = reinterpret_cast<HDC>(w);
    if (control->colorTexto.tipo != diseno::TipoColor::Estandar)
        SetTextColor(dc, ColorDeTexto(*control));
    if (control->fondo.tipo == diseno::TipoColor::Estandar)
        return estandar;
    HBRUSH fondo = objetos.Pincel(Rgb(control->fondo));
    // A brush that could not be made falls back to the standard background rather than returning
    // null.
    if (!fondo)
        return estandar;
    SetBkColor(dc, Rgb(control->fondo));
    return reinterpret_cast<LRESULT>(fondo);
}
