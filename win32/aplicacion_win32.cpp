#include "aplicacion_win32.h"

#include "diseno_ventanas.h"
#include "diseno_win32.h"
#include "msgpuntuacion_win32.h"
#include "principal_win32.h"
#include "texto_win32.h"
#include "textos_error.h"

#include <windows.h>

#include <objbase.h>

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
    // Owned by the active window, which the dialog manager disables while the message is shown
    // and enables again before the message goes, so that the activation and the keyboard come
    // back to it. While the rating is shown, the rating is the active one, and it keeps the main
    // window disabled. With no active window, the message disables every window of the program.
    HWND dueno = GetActiveWindow();
    const std::wstring texto = Ancho(ventanas::MensajeDeError(error));
    const std::wstring titulo = Ancho(ventanas::TituloPrograma);
    g_gancho = SetWindowsHookExW(WH_CBT, GanchoMensaje, nullptr, GetCurrentThreadId());
    MessageBoxW(dueno, texto.c_str(), titulo.c_str(), MB_OK | MB_ICONERROR | (dueno ? 0 : MB_TASKMODAL));
    UnhookWindowsHookEx(g_gancho);
}

int EjecutarPrograma()
{
    // The messages that Windows shows on the program's behalf, in Spanish (Spain).
    SetThreadUILanguage(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN));
    // COM, for what screen readers are told (Anotaciones); without it they are told less.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    std::unique_ptr<Principal> principal;
    Invocar([&] {
        RegistrarClase(diseno::Principal);
        RegistrarClase(diseno::MsgPuntuacion);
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
    if (com)
        CoUninitialize();
    return 0;
}
