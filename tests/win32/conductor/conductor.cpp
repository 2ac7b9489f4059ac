// Drives the program's windows from another process, the way Windows UI automation does, and
// checks what they show against their designs and against a session of the engine run alongside.
// Runs under Wine in the tests. Usage:
//   conductor <estrategia> <final>
// estrategia: the answer chosen at every question: 1, 2 or 3, or "max" (the most points);
// final: how the run ends:
//   aceptar, intro, cerrar: the rating dialog closed by a click on its button, by Enter, by its
//     close box; then Space on "Salir" ends the program;
//   error: a control destroyed from outside before the last question is scored, so that the press
//     fails; the error's message closed by Enter, then Space on "Salir";
//   lector: the whole run by keys with a screen reader's ears (events and MSAA); the rating closed
//     by Enter, then Space on "Salir";
//   teclado: the keyboard on the first questions (Alt+E, Enter on an answer and on the button,
//     Tab, Space), then the main window's close box.
// ppp: the DPI that the program's windows must be laid out for (96 unless given).
// Prints "total <score>" and ends with status 0 when every check held.
#include "conductor.h"
#include "comprobar.h"
#include "diseno_ventanas.h"
#include "sesion.h"
#include "texto_win32.h"
#include "ventanas_ajenas.h"

#include "banco_preguntas.h"
#include "totales_banco.h"

#include <objbase.h>

#include <cstdio>
#include <string>

namespace {

int Elegir(const std::string& estrategia, int k)
{
    if (estrategia == "max")
        return totales::LaDeMasPuntos(k);
    return std::stoi(estrategia);
}

// The whole test by clicks, each press compared with the model; then the rating dialog, or the
// message of the error that ended the last press; then Space on "Salir".
void Recorrido(HWND principal, Modelo& modelo, SesionTest& sesion, const std::string& estrategia,
    const std::string& final, UINT ppp)
{
    // Press k shows question k; press 41 scores the last one and ends the test.
    const int ultima = NumeroPreguntas + 1;
    std::exception_ptr error;
    for (int pulsacion = 1; pulsacion <= ultima; ++pulsacion) {
        if (final == "error" && pulsacion == ultima) {
            // Any program can close another's control; the last press then fails halfway.
            PostMessageW(Hijo(principal, ControlTest::Option2), WM_CLOSE, 0, 0);
            Exigir(
                Esperar([&] { return Hijo(principal, ControlTest::Option2) == nullptr; }), "no se pudo quitar Option2");
            modelo.Quitar(ControlTest::Option2);
        }
        Clic(Hijo(principal, ControlTest::Boton));
        error = modelo.Avanzar(sesion);
        Coinciden(principal, modelo, "tras la pulsación " + std::to_string(pulsacion));
        ComprobarTextosCaben(principal, diseno::Principal, ppp, "tras la pulsación " + std::to_string(pulsacion));
        if (pulsacion == ultima)
            break;
        const ControlTest elegida = Modelo::Opcion(Elegir(estrategia, pulsacion));
        Clic(Hijo(principal, elegida));
        modelo.Marcar(elegida);
        Coinciden(principal, modelo, "al marcar la respuesta " + std::to_string(pulsacion));
    }
    Exigir((final == "error") == (error != nullptr), "la sesión del conductor no acabó como se esperaba");
    if (error)
        MensajeDeError(principal, error);
    else
        Valoracion(principal, modelo, final, ppp);
    Coinciden(principal, modelo, error ? "tras el mensaje de error" : "tras la valoración");
    EspacioEnSalir(principal, error ? "el mensaje de error" : "la valoración");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::string estrategia = argc > 1 ? Utf8(argv[1]) : "1";
    const std::string final = argc > 2 ? Utf8(argv[2]) : "aceptar";
    const UINT ppp = argc > 3 ? static_cast<UINT>(std::stoi(Utf8(argv[3]))) : 96;
    // The program's windows in the screen's own pixels, not scaled for a program unaware of DPI.
    using Contexto = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    if (const auto declarar = reinterpret_cast<Contexto>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
        declarar(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND principal = nullptr;
    Exigir(Esperar([&] {
        principal = FindWindowW(Ancho(diseno::Principal.nombre).c_str(), Ancho(diseno::Principal.titulo).c_str());
        return principal && IsWindowVisible(principal);
    }),
        "no aparece la ventana principal");
    const DWORD hilo = GetWindowThreadProcessId(principal, nullptr);
    // COM, for reading the windows through MSAA.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    // The start screen: the design, as the load event leaves it; the focus on the first Tab stop.
    ComprobarDiseno(principal, diseno::Principal, ppp);
    ComprobarBarraYOrden(principal, "la ventana principal");
    Modelo modelo(diseno::Principal);
    SesionTest sesion(modelo);
    sesion.Cargar();
    Coinciden(principal, modelo, "al empezar");
    ComprobarTextosCaben(principal, diseno::Principal, ppp, "al empezar");
    Comprobar(Foco(hilo) == Hijo(principal, diseno::Principal, "Boton"), "el foco no empieza en el botón");

    if (final == "teclado")
        Teclado(principal, modelo, sesion);
    else if (final == "lector")
        Lector(principal, modelo, sesion, [&](int k) { return Elegir(estrategia, k); });
    else
        Recorrido(principal, modelo, sesion, estrategia, final, ppp);
    std::printf("total %d\n", sesion.Puntuacion());
    return Resultado();
}
