// The program on Windows: the main window Principal and the result dialog MsgPuntuacion with the
// Win32 API's own controls, driving the same engine as the Qt windows do on Linux.
#include "banco_preguntas.h"
#include "controles.h"
#include "sesion.h"
#include "textos_ventanas.h"

#include <windows.h>

#include <olectl.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const COLORREF AzulOscuro = RGB(0x00, 0x33, 0x66);
const COLORREF AmarilloClaro = RGB(0xFF, 0xFF, 0x80);
const COLORREF Ambar = RGB(0xF9, 0xAB, 0x1F);

HINSTANCE g_instancia;
HBRUSH g_fondo;

std::wstring Ancho(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring texto(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), texto.data(), n);
    return texto;
}

// Fonts by family and points at the design's 96 dots per inch; Western character set.
HFONT Fuente(const wchar_t* familia, double puntos, bool negrita)
{
    const int alto = -static_cast<int>(puntos * 96.0 / 72.0 + 0.5);
    return CreateFontW(alto, 0, 0, 0, negrita ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, familia);
}

// The Spanish words for an error, as the Linux program shows them.
std::wstring DescribirError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::overflow_error&) {
        return L"Desbordamiento";
    } catch (const std::out_of_range&) {
        return L"Sub\u00edndice fuera del intervalo";
    } catch (const std::invalid_argument&) {
        return L"Llamada a procedimiento o argumento no v\u00e1lidos";
    } catch (const std::bad_alloc&) {
        return L"Memoria insuficiente";
    } catch (...) {
    }
    return L"Error inesperado de la aplicaci\u00f3n";
}

// A message box's button says "Aceptar" whatever the language of Windows.
HHOOK g_gancho;
LRESULT CALLBACK GanchoMensaje(int codigo, WPARAM w, LPARAM l)
{
    if (codigo == HCBT_ACTIVATE)
        SetDlgItemTextW(reinterpret_cast<HWND>(w), IDOK, L"Aceptar");
    return CallNextHookEx(g_gancho, codigo, w, l);
}

// The application framework's handling of an error that an event handler leaves uncaught: a
// modal message titled with the program's title, and the program goes on.
void MostrarError(std::exception_ptr error)
{
    const std::wstring texto = L"Error en tiempo de ejecuci\u00f3n:\n\n" + DescribirError(error);
    g_gancho = SetWindowsHookExW(WH_CBT, GanchoMensaje, nullptr, GetCurrentThreadId());
    MessageBoxW(nullptr, texto.c_str(), L"Test", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    UnhookWindowsHookEx(g_gancho);
}

template <typename Manejador> void Invocar(Manejador manejador)
{
    try {
        manejador();
    } catch (...) {
        MostrarError(std::current_exception());
    }
}

HWND Crear(HWND padre, const wchar_t* clase, const wchar_t* texto, DWORD estilo, int id, RECT r, HFONT fuente)
{
    HWND control = CreateWindowExW(0, clase, texto, WS_CHILD | WS_VISIBLE | estilo, r.left, r.top, r.right, r.bottom,
        padre, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_instancia, nullptr);
    if (fuente)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fuente), FALSE);
    return control;
}

// Places a window so that its client area has the design's place and size.
void PonerCliente(HWND ventana, int x, int y, int ancho, int alto)
{
    RECT r{x, y, x + ancho, y + alto};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(ventana, GWL_STYLE)), FALSE,
        static_cast<DWORD>(GetWindowLongPtrW(ventana, GWL_EXSTYLE)));
    SetWindowPos(ventana, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The picture, a GIF kept as a resource, decoded by OLE as every Windows can.
HBITMAP CargarImagen()
{
    HRSRC recurso = FindResourceW(g_instancia, MAKEINTRESOURCEW(RecursoImagen), MAKEINTRESOURCEW(10));
    if (!recurso)
        return nullptr;
    const DWORD tamano = SizeofResource(g_instancia, recurso);
    const void* datos = LockResource(LoadResource(g_instancia, recurso));
    HGLOBAL memoria = GlobalAlloc(GMEM_MOVEABLE, tamano);
    memcpy(GlobalLock(memoria), datos, tamano);
    GlobalUnlock(memoria);
    IStream* flujo = nullptr;
    HBITMAP mapa = nullptr;
    if (SUCCEEDED(CreateStreamOnHGlobal(memoria, TRUE, &flujo))) {
        IPicture* imagen = nullptr;
        if (SUCCEEDED(OleLoadPicture(
                flujo, static_cast<LONG>(tamano), FALSE, IID_IPicture, reinterpret_cast<void**>(&imagen)))) {
            OLE_HANDLE asa = 0;
            imagen->get_Handle(&asa);
            mapa = static_cast<HBITMAP>(CopyImage(
                reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(asa)), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
            imagen->Release();
        }
        flujo->Release();
    }
    return mapa;
}

class MsgPuntuacion;

// The main window: the introduction, the forty questions, the score and the one button.
class Principal : public VentanaTest {
public:
    Principal();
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
    HWND m_ventana = nullptr;
    HFONT m_comic9 = Fuente(L"Comic Sans MS", 9, false);
    HFONT m_comic9Negrita = Fuente(L"Comic Sans MS", 9, true);
    HFONT m_comicBoton = Fuente(L"Comic Sans MS", 9.75, true);
    HFONT m_arial = Fuente(L"Arial", 8.25, true);
};

// The rating dialog, loaded on its first use and unloaded when it closes.
class MsgPuntuacion {
public:
    // Loads the dialog, shows the text and waits, modal for the whole program, until it is unloaded.
    static void Mostrar(const std::wstring& texto);
    static LRESULT CALLBACK Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l);

private:
    static void OKButton_Click(HWND ventana) { DestroyWindow(ventana); }
};

Principal::Principal()
    : m_sesion(*this)
{
    m_ventana = CreateWindowExW(WS_EX_TOOLWINDOW, L"Principal", TituloPrincipal,
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, 0, 100, 100, nullptr, nullptr, g_instancia, this);
    if (!m_ventana)
        throw std::runtime_error("no se pudo crear la ventana principal");
    PonerCliente(m_ventana, 222, 169, 591, 394);
    SendMessageW(m_ventana, WM_SETICON, ICON_SMALL,
        reinterpret_cast<LPARAM>(
            LoadImageW(g_instancia, MAKEINTRESOURCEW(RecursoIconoVentana), IMAGE_ICON, 16, 16, 0)));
    SendMessageW(m_ventana, WM_SETICON, ICON_BIG,
        reinterpret_cast<LPARAM>(
            LoadImageW(g_instancia, MAKEINTRESOURCEW(RecursoIconoVentana), IMAGE_ICON, 16, 16, 0)));

    // In the order of the design's tab indexes, which is the order Tab follows on Windows; each
    // control at its place in the client area (a frame's children at the frame's place plus theirs).
    auto dialogo = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    Crear(m_ventana, L"BUTTON", L"&Empezar", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IdBoton, {248, 360, 81, 23},
        m_comicBoton);
    Crear(m_ventana, L"STATIC", L"Puntuaci\u00f3n Actual: 0", SS_LEFT | SS_NOPREFIX | WS_GROUP, IdLbPuntuacion,
        {448, 352, 121, 25}, m_arial);
    // Tets only groups the upper half and draws nothing (no caption, no outline): it takes no room,
    // so that it cannot paint over the frames it holds.
    Crear(m_ventana, L"STATIC", L"", SS_LEFT | WS_GROUP, IdTets, {0, 8, 0, 0}, nullptr);
    Crear(m_ventana, L"BUTTON", L" Pregunta ", BS_GROUPBOX | WS_GROUP, IdPregunta, {16, 24, 433, 169}, dialogo);
    Crear(m_ventana, L"STATIC", L"Etiqueta", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, IdEtiqueta, {88, 48, 305, 137},
        m_comic9Negrita);
    Crear(m_ventana, L"BUTTON", L" Respuestas ", BS_GROUPBOX | WS_GROUP, IdFrame3, {16, 200, 561, 153}, dialogo);
    Crear(m_ventana, L"BUTTON", L"Option3", BS_AUTORADIOBUTTON | BS_MULTILINE | WS_GROUP | WS_TABSTOP, IdOption3,
        {32, 296, 537, 49}, m_comic9);
    Crear(m_ventana, L"BUTTON", L"Option2", BS_AUTORADIOBUTTON | BS_MULTILINE, IdOption2, {32, 256, 529, 41}, m_comic9);
    Crear(m_ventana, L"BUTTON", L"Option1", BS_AUTORADIOBUTTON | BS_MULTILINE, IdOption1, {32, 216, 537, 41}, m_comic9);
    Crear(m_ventana, L"BUTTON", L"", BS_GROUPBOX | WS_GROUP, IdFrame1, {456, 24, 121, 169}, nullptr);
    HWND imagen = Crear(m_ventana, L"STATIC", nullptr, SS_BITMAP, IdImagen, {488, 40, 69, 150}, nullptr);
    SendMessageW(imagen, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(CargarImagen()));
    SetWindowPos(imagen, nullptr, 488, 40, 69, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    // The design selects the first answer.
    CheckRadioButton(m_ventana, IdOption1, IdOption3, IdOption1);
    SetFocus(GetDlgItem(m_ventana, IdBoton));
}

void Principal::Cargar()
{
    Form_Load();
}

void Principal::Form_Load()
{
    FijarTexto(ControlTest::Etiqueta, TextoIntroduccion);
    FijarVisible(ControlTest::Option1, false);
    FijarVisible(ControlTest::Option2, false);
    FijarVisible(ControlTest::Option3, false);
    FijarVisible(ControlTest::LbPuntuacion, false);
}

void Principal::Boton_Click()
{
    m_sesion.Avanzar();
}

HWND Principal::Control(ControlTest control) const
{
    int id = 0;
    switch (control) {
    case ControlTest::Imagen:
        id = IdImagen;
        break;
    case ControlTest::Boton:
        id = IdBoton;
        break;
    case ControlTest::LbPuntuacion:
        id = IdLbPuntuacion;
        break;
    case ControlTest::Etiqueta:
        id = IdEtiqueta;
        break;
    case ControlTest::Option1:
        id = IdOption1;
        break;
    case ControlTest::Option2:
        id = IdOption2;
        break;
    case ControlTest::Option3:
        id = IdOption3;
        break;
    }
    HWND ventana = GetDlgItem(m_ventana, id);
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
}

void Principal::FijarVisible(ControlTest control, bool visible)
{
    ShowWindow(Control(control), visible ? SW_SHOWNA : SW_HIDE);
}

bool Principal::EstaMarcada(ControlTest opcion)
{
    if (opcion != ControlTest::Option1 && opcion != ControlTest::Option2 && opcion != ControlTest::Option3)
        throw std::invalid_argument("el control no es una opci\u00f3n");
    return SendMessageW(Control(opcion), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Principal::MostrarResultado(std::string_view texto)
{
    MsgPuntuacion::Mostrar(Ancho(texto));
    // Back to the main window, so that the keyboard reaches "Salir" again.
    SetActiveWindow(m_ventana);
}

void Principal::CerrarPrincipal()
{
    // Off the screen at once; the object lives until the press handler has returned.
    ShowWindow(m_ventana, SW_HIDE);
    PostMessageW(m_ventana, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK Principal::Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l)
{
    auto* principal = reinterpret_cast<Principal*>(GetWindowLongPtrW(ventana, GWLP_USERDATA));
    switch (mensaje) {
    case WM_NCCREATE:
        SetWindowLongPtrW(
            ventana, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
        break;
    case WM_COMMAND:
        if (principal && (LOWORD(w) == IdBoton || LOWORD(w) == IDOK) && HIWORD(w) == BN_CLICKED) {
            Invocar([principal] { principal->Boton_Click(); });
            return 0;
        }
        break;
    case DM_GETDEFID:
        return MAKELRESULT(IdBoton, DC_HASDEFID);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(l));
        auto dc = reinterpret_cast<HDC>(w);
        SetBkColor(dc, AzulOscuro);
        SetTextColor(dc,
            id == IdEtiqueta                                             ? Ambar
                : (id == IdPregunta || id == IdFrame3 || id == IdFrame1) ? AmarilloClaro
                                                                         : GetSysColor(COLOR_HIGHLIGHTTEXT));
        return reinterpret_cast<LRESULT>(g_fondo);
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(ventana, mensaje, w, l);
}

HWND g_dialogo;

BOOL CALLBACK Desactivar(HWND ventana, LPARAM lista)
{
    if (ventana != g_dialogo && IsWindowEnabled(ventana)) {
        reinterpret_cast<std::vector<HWND>*>(lista)->push_back(ventana);
        EnableWindow(ventana, FALSE);
    }
    return TRUE;
}

void MsgPuntuacion::Mostrar(const std::wstring& texto)
{
    // A fixed dialog: title and close button, no icon; modal for the whole program, no owner.
    g_dialogo = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, L"MsgPuntuacion", TituloResultado,
        WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 100, 100, nullptr, nullptr, g_instancia, nullptr);
    if (!g_dialogo)
        throw std::runtime_error("no se pudo cargar el di\u00e1logo");
    PonerCliente(g_dialogo, 308, 278, 402, 213);
    const HFONT comic = Fuente(L"Comic Sans MS", 8.25, false);
    Crear(g_dialogo, L"BUTTON", L"&Aceptar", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IdOKButton, {160, 184, 81, 25},
        comic);
    Crear(g_dialogo, L"BUTTON", L"Resultado", BS_GROUPBOX | WS_GROUP, IdResultado, {40, 16, 321, 161},
        static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    Crear(g_dialogo, L"STATIC", texto.c_str(), SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, IdLbPuntuac, {48, 40, 305, 129},
        comic);

    // Every other window of the program takes no input until the dialog has gone.
    std::vector<HWND> desactivadas;
    EnumThreadWindows(GetCurrentThreadId(), Desactivar, reinterpret_cast<LPARAM>(&desactivadas));
    ShowWindow(g_dialogo, SW_SHOW);
    SetFocus(GetDlgItem(g_dialogo, IdOKButton));
    MSG mensaje;
    while (IsWindow(g_dialogo) && GetMessageW(&mensaje, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(g_dialogo, &mensaje)) {
            TranslateMessage(&mensaje);
            DispatchMessageW(&mensaje);
        }
    }
    for (HWND v : desactivadas)
        EnableWindow(v, TRUE);
    DeleteObject(comic);
    if (mensaje.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(mensaje.wParam));
}

LRESULT CALLBACK MsgPuntuacion::Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l)
{
    switch (mensaje) {
    case WM_COMMAND:
        // The button, Enter and Escape (the dialog manager's IDOK and IDCANCEL) close it.
        if ((LOWORD(w) == IdOKButton || LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) && HIWORD(w) == BN_CLICKED) {
            Invocar([ventana] { OKButton_Click(ventana); });
            return 0;
        }
        break;
    case DM_GETDEFID:
        return MAKELRESULT(IdOKButton, DC_HASDEFID);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        auto dc = reinterpret_cast<HDC>(w);
        SetBkColor(dc, AzulOscuro);
        SetTextColor(dc,
            GetDlgCtrlID(reinterpret_cast<HWND>(l)) == IdResultado ? AmarilloClaro : GetSysColor(COLOR_HIGHLIGHTTEXT));
        return reinterpret_cast<LRESULT>(g_fondo);
    }
    }
    return DefWindowProcW(ventana, mensaje, w, l);
}

void Registrar(const wchar_t* nombre, WNDPROC procedimiento)
{
    WNDCLASSEXW clase{};
    clase.cbSize = sizeof clase;
    clase.lpfnWndProc = procedimiento;
    clase.hInstance = g_instancia;
    clase.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    clase.hbrBackground = g_fondo;
    clase.lpszClassName = nombre;
    clase.cbWndExtra = DLGWINDOWEXTRA;
    RegisterClassExW(&clase);
}

} // namespace

// The command line is ignored; nothing is read or written.
int WINAPI wWinMain(HINSTANCE instancia, HINSTANCE, PWSTR, int)
{
    g_instancia = instancia;
    // The messages that Windows shows on the program's behalf, in Spanish (Spain).
    SetThreadUILanguage(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN));
    OleInitialize(nullptr);
    g_fondo = CreateSolidBrush(AzulOscuro);
    Registrar(L"Principal", Principal::Procedimiento);
    Registrar(L"MsgPuntuacion", MsgPuntuacion::Procedimiento);

    Principal* principal = nullptr;
    Invocar([&] {
        principal = new Principal();
        principal->Cargar();
        ShowWindow(principal->Ventana(), SW_SHOW);
    });
    if (!principal || !IsWindowVisible(principal->Ventana()))
        return 0;
    MSG mensaje;
    while (GetMessageW(&mensaje, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(principal->Ventana(), &mensaje)) {
            TranslateMessage(&mensaje);
            DispatchMessageW(&mensaje);
        }
    }
    delete principal;
    OleUninitialize();
    return 0;
}
