// Drives the program's windows from another process, the way Windows UI automation does: finds
// them by class and title, reads every control's text, selects answers and presses buttons with
// BM_CLICK, and checks a whole run against the engine's own texts. Runs under Wine in the tests.
// Usage: conductor <estrategia>, where the strategy picks the answer at every question:
// 1, 2 or 3 (always that one) or "max" (the highest points). Exit status 0 when all held.
#include "banco_preguntas.h"
#include "controles.h"
#include "sesion.h"
#include "textos_ventanas.h"
#include "veredicto.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

std::wstring Ancho(std::string_view utf8)
{
    // No empty check here: zero input length makes the measuring call return 0, so the result is
    // an empty string.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring texto(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), texto.data(), n);
    return texto;
}

std::string Utf8(const std::wstring& texto)
{
    const int n
        = WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), s.data(), n, nullptr, nullptr);
    return s;
}

[[noreturn]] void Fallo(const std::string& que)
{
    // Flushed by hand because ExitProcess ends the process at once, without flushing stdio
    // buffers.
    std::printf("FALLO: %s\n", que.c_str());
    std::fflush(stdout);
    ExitProcess(1);
}

// Polls every 20 ms and returns true as soon as the condition holds, or false once the limit (10 s
// by default) has passed.
bool Esperar(const std::function<bool()>& condicion, DWORD milisegundos = 10000)
{
    const ULONGLONG limite = GetTickCount64() + milisegundos;
    while (!condicion()) {
        if (GetTickCount64() > limite)
            return false;
        Sleep(20);
    }
    return true;
}

std::wstring Texto(HWND control)
{
    // Longer texts are cut to 2047 characters.
    wchar_t texto[2048] = {};
    GetWindowTextW(control, texto, 2048);
    return texto;
}

void Comprobar(bool condicion, const std::string& que)
{
    if (!condicion)
        Fallo(que);
}

void ComprobarTexto(HWND ventana, int id, std::string_view esperado, const std::string& que)
{
    // Retried until it matches, because the posted clicks are handled by the other process
    // whenever it gets to them.
    if (!Esperar([&] { return Texto(GetDlgItem(ventana, id)) == Ancho(esperado); }))
        Fallo(que + ": «" + Utf8(Texto(GetDlgItem(ventana, id))) + "» en lugar de «" + std::string(esperado) + "»");
}

// The client area's place on the screen and its size.
RECT Cliente(HWND ventana)
{
    RECT r{};
    GetClientRect(ventana, &r);
    POINT origen{0, 0};
    ClientToScreen(ventana, &origen);
    // The RECT holds the screen origin and the client width and height, not the right and bottom
    // edges.
    return {origen.x, origen.y, r.right, r.bottom};
}

bool Igual(RECT a, RECT b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

int Elegir(const std::wstring& estrategia, const EntradaPregunta& e)
{
    // Ties go to the lower answer: for example, points 2, 2, 1 choose 1, and 1, 3, 3 choose 2.
    if (estrategia == L"max")
        return e.Puntos1 >= e.Puntos2 && e.Puntos1 >= e.Puntos3 ? 1 : e.Puntos2 >= e.Puntos3 ? 2 : 3;
    // Any other strategy must be a number; std::stoi throws on text that is not one.
    return std::stoi(estrategia);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring estrategia = argc > 1 ? argv[1] : L"1";
    HWND principal = nullptr;
    Comprobar(
        Esperar([&] { return (principal = FindWindowW(L"Principal", TituloPrincipal)) && IsWindowVisible(principal); }),
        "no aparece la ventana principal");
    // Expects the client area at screen point 222,169, sized 591 by 394.
    Comprobar(Igual(Cliente(principal), {222, 169, 591, 394}), "lugar o tamaño de la ventana principal");
    auto control = [&](int id) { return GetDlgItem(principal, id); };

    // The start screen.
    ComprobarTexto(principal, IdEtiqueta, TextoIntroduccion, "introducción");
    ComprobarTexto(principal, IdBoton, "&Empezar", "botón al empezar");
    ComprobarTexto(principal, IdFrame3, " Respuestas ", "marco de respuestas");
    ComprobarTexto(principal, IdPregunta, " Pregunta ", "marco de la pregunta");
    for (int id : {IdOption1, IdOption2, IdOption3, IdLbPuntuacion})
        Comprobar(!IsWindowVisible(control(id)), "control visible al empezar: " + std::to_string(id));
    Comprobar(IsWindowVisible(control(IdImagen)), "la imagen no se ve");
    Comprobar(
        SendMessageW(control(IdOption1), BM_GETCHECK, 0, 0) == BST_CHECKED, "la primera respuesta no está marcada");

    int total = 0;
    // Press k shows question k, so forty presses walk every question.
    for (int pulsacion = 1; pulsacion <= 40; ++pulsacion) {
        // Posted rather than sent, so the conductor never blocks on the window's handler; the
        // checks that follow wait for the result.
        PostMessageW(control(IdBoton), BM_CLICK, 0, 0);
        const EntradaPregunta& e = Entrada(pulsacion);
        const std::string k = std::to_string(pulsacion);
        ComprobarTexto(principal, IdEtiqueta, e.TextoPregunta, "pregunta " + k);
        ComprobarTexto(principal, IdOption1, e.Respuesta1, "respuesta 1 de " + k);
        ComprobarTexto(principal, IdOption2, e.Respuesta2, "respuesta 2 de " + k);
        ComprobarTexto(principal, IdOption3, e.Respuesta3, "respuesta 3 de " + k);
        // The score shown at a press is the sum of the answers chosen at earlier presses; at the
        // first press no answer has been scored yet.
        ComprobarTexto(principal, IdLbPuntuacion,
            pulsacion == 1 ? "Puntuación Actual: 0" : TextoPuntuacion(static_cast<std::int16_t>(total)),
            "puntuación en " + k);
        ComprobarTexto(principal, IdBoton, "Siguiente", "botón en " + k);
        Comprobar(!IsWindowVisible(control(IdImagen)), "la imagen sigue en " + k);
        // The answer to score at the next press.
        const int elegida = Elegir(estrategia, e);
        // Assumes the three option ids are consecutive, starting at IdOption1.
        const int id = IdOption1 + elegida - 1;
        PostMessageW(control(id), BM_CLICK, 0, 0);
        Comprobar(Esperar([&] { return SendMessageW(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }),
            "no se marcó la respuesta en " + k);
        // Added after this press's checks, so the running total matches the score that the next
        // press shows.
        total += elegida == 1 ? e.Puntos1 : elegida == 2 ? e.Puntos2 : e.Puntos3;
    }

    // The end: the closing text, the final score, "Salir", and the rating in its dialog.
    PostMessageW(control(IdBoton), BM_CLICK, 0, 0);
    HWND dialogo = nullptr;
    Comprobar(
        Esperar([&] { return (dialogo = FindWindowW(L"MsgPuntuacion", TituloResultado)) && IsWindowVisible(dialogo); }),
        "no aparece la valoración");
    // The expected rating is worked out from the same total, with the engine's own verdict rule.
    const std::string_view valoracion = TextoVeredicto(ElegirVeredicto(static_cast<std::int16_t>(total)));
    ComprobarTexto(dialogo, IdLbPuntuac, valoracion, "valoración");
    ComprobarTexto(dialogo, IdResultado, "Resultado", "marco del resultado");
    ComprobarTexto(dialogo, IdOKButton, "&Aceptar", "botón Aceptar");
    Comprobar(Igual(Cliente(dialogo), {308, 278, 402, 213}), "lugar o tamaño de la valoración");
    ComprobarTexto(principal, IdEtiqueta, TextoCierre, "texto de cierre");
    ComprobarTexto(principal, IdLbPuntuacion, TextoPuntuacion(static_cast<std::int16_t>(total)), "puntuación final");
    ComprobarTexto(principal, IdBoton, "Salir", "botón Salir");
    for (int id : {IdOption1, IdOption2, IdOption3})
        Comprobar(!IsWindowVisible(control(id)), "respuesta visible al final");
    // While the rating is open, the main window must be disabled.
    Comprobar(!IsWindowEnabled(principal), "la ventana principal admite entradas con la valoración abierta");

    // Closing the rating does not end the program; "Salir" does.
    PostMessageW(GetDlgItem(dialogo, IdOKButton), BM_CLICK, 0, 0);
    Comprobar(Esperar([&] { return !IsWindow(dialogo); }), "la valoración no se cierra");
    Comprobar(Esperar([&] { return IsWindowEnabled(principal) != FALSE; }), "la ventana principal sigue bloqueada");
    // Gives a quit that was wrongly posted time to close the main window before its visibility is
    // checked.
    Sleep(300);
    Comprobar(IsWindowVisible(principal), "cerrar la valoración cerró el programa");
    // The same button, now labelled "Salir", must destroy the main window.
    PostMessageW(control(IdBoton), BM_CLICK, 0, 0);
    Comprobar(Esperar([&] { return !IsWindow(principal); }), "Salir no cierra la ventana principal");
    std::printf("total %d\n", total);
    return 0;
}
