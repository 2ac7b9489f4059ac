#include "aplicacion_win32.h"

#include "diseno_ventanas.h"
#include "diseno_win32.h"
#include "modal_win32.h"
#include "msgpuntuacion_win32.h"
#include "principal_win32.h"
#include "texto_win32.h"
#include "textos_error.h"

#include <windows.h>

#include <ole2.h>

#include <memory>

namespace {

// A message box's button says "Aceptar" whatever the language of Windows.
HHOOK g_gancho;
LRESULT CALLBACK GanchoMensaje(int codigo, WPARAM w, LPARAM l)
{
    if (codigo == HCBT_ACTIVATE)
        SetDlgItemTextW(reinterpret_cast<HWND>(w), IDOK, Ancho(ventanas::TextoAceptar).c_str());
    return CallNextHookEx(g_gancho, codigo, w, l);
}

} // namespace

void MostrarError(std::exception_ptr error)
{
    // The message disables every window of the program while it is shown, and leaves none
    // active when it goes: give the activation and the focus back.
    FocoGuardado foco;
    const std::wstring texto = Ancho(ventanas::MensajeDeError(error));
    const std::wstring titulo = Ancho(ventanas::TituloPrograma);
    g_gancho = SetWindowsHookExW(WH_CBT, GanchoMensaje, nullptr, GetCurrentThreadId());
    MessageBoxW(nullptr, texto.c_str(), titulo.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    UnhookWindowsHookEx(g_gancho);
}

int EjecutarPrograma()
{
    // The messages that Windows shows on the program's behalf, in Spanish (Spain).
    SetThreadUILanguage(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN));
    // OLE decodes the picture.
    OleInitialize(nullptr);
    std::unique_ptr<Principal> principal;
    Invocar([&] {
        RegistrarClase(diseno::Principal, Principal::Procedimiento);
        RegistrarClase(diseno::MsgPuntuacion, MsgPuntuacion::Procedimiento);
        principal = std::make_unique<Principal>();
        principal->Cargar();
        ShowWindow(principal->Ventana(), SW_SHOW);
    });
    if (principal && IsWindowVisible(principal->Ventana())) {
        MSG mensaje;
        while (GetMessageW(&mensaje, nullptr, 0, 0) > 0) {
            if (!IsDialogMessageW(principal->Ventana(), &mensaje)) {
                TranslateMessage(&mensaje);
                DispatchMessageW(&mensaje);
            }
        }
    }
    principal.reset();
    OleUninitialize();
    return 0;
}
