#include "comprobar.h"
#include "conductor.h"
#include "diseno_ventanas.h"
#include "texto_win32.h"
#include "textos_error.h"
#include "ventanas_ajenas.h"

namespace {

DWORD Hilo(HWND ventana)
{
    return GetWindowThreadProcessId(ventana, nullptr);
}

struct Entradas {
    HWND salvo;
    bool alguna = false;
};

BOOL CALLBACK AdmiteEntradas(HWND ventana, LPARAM datos)
{
    auto* entradas = reinterpret_cast<Entradas*>(datos);
    if (ventana != entradas->salvo && IsWindowVisible(ventana) && IsWindowEnabled(ventana))
        entradas->alguna = true;
    return TRUE;
}

// Whether any window of the thread but that one takes input.
bool OtraAdmiteEntradas(DWORD hilo, HWND salvo)
{
    Entradas entradas{salvo};
    EnumThreadWindows(hilo, AdmiteEntradas, reinterpret_cast<LPARAM>(&entradas));
    return entradas.alguna;
}

} // namespace

void Teclado(HWND principal, Modelo& modelo, SesionTest& sesion)
{
    const DWORD hilo = Hilo(principal);
    HWND boton = Hijo(principal, ControlTest::Boton);
    TeclaAlt(hilo, L'e');
    modelo.Avanzar(sesion);
    Coinciden(principal, modelo, "Alt+E en «&Empezar»");

    Clic(Hijo(principal, ControlTest::Option2));
    modelo.Marcar(ControlTest::Option2);
    Coinciden(principal, modelo, "al marcar la segunda respuesta");
    Exigir(Foco(hilo) == Hijo(principal, ControlTest::Option2), "el foco no está en la respuesta marcada");
    // Enter on an answer presses nothing. The next act of the user's shows once Enter has been
    // handled, whatever it did.
    Tecla(hilo, VK_RETURN);
    Clic(Hijo(principal, ControlTest::Option3));
    modelo.Marcar(ControlTest::Option3);
    Coinciden(principal, modelo, "Enter en una respuesta");

    // From the answers Tab reaches the button, where Enter and Space press it.
    Tecla(hilo, VK_TAB);
    Exigir(Esperar([&] { return Foco(hilo) == boton; }), "Tab desde las respuestas no lleva al botón");
    Tecla(hilo, VK_RETURN);
    modelo.Avanzar(sesion);
    Coinciden(principal, modelo, "Enter en el botón");
    Tecla(hilo, VK_SPACE);
    modelo.Avanzar(sesion);
    Coinciden(principal, modelo, "Espacio en el botón");
    // Once the button no longer reads "&Empezar", Alt+E presses nothing.
    TeclaAlt(hilo, L'e');
    Clic(Hijo(principal, ControlTest::Option1));
    modelo.Marcar(ControlTest::Option1);
    Coinciden(principal, modelo, "Alt+E en «Siguiente»");

    PostMessageW(principal, WM_SYSCOMMAND, SC_CLOSE, 0);
    Exigir(Esperar([&] { return !IsWindow(principal); }), "el botón de cerrar no cerró el programa");
}

void Valoracion(HWND principal, const Modelo& modelo, const std::string& final, UINT ppp)
{
    const DWORD hilo = Hilo(principal);
    const diseno::Ventana& diseno = diseno::MsgPuntuacion;
    HWND dialogo = nullptr;
    Exigir(Esperar([&] {
        dialogo = FindWindowW(Ancho(diseno.nombre).c_str(), Ancho(diseno.titulo).c_str());
        return dialogo && IsWindowVisible(dialogo);
    }),
        "no aparece la valoración; ventanas del programa:" + DescribirVentanas(hilo));
    ComprobarDiseno(dialogo, diseno, ppp);
    Modelo textos(diseno);
    textos["LbPuntuac"].texto = modelo.Resultado();
    Coinciden(dialogo, textos, "la valoración");
    ComprobarTextosCaben(dialogo, diseno, ppp, "la valoración");
    HWND aceptar = Hijo(dialogo, diseno, "OKButton");
    Comprobar(Foco(hilo) == aceptar, "el foco no está en «Aceptar»");
    // Modal for the whole program, owned by a window of the program, so that it has no task-bar
    // button of its own.
    HWND dueno = GetWindow(dialogo, GW_OWNER);
    Comprobar(dueno && Hilo(dueno) == hilo, "la valoración no tiene dueño en el programa");
    ComprobarBarraYOrden(dialogo, "la valoración");
    Comprobar(!OtraAdmiteEntradas(hilo, dialogo), "otra ventana del programa admite entradas con la valoración");

    if (final == "intro")
        Tecla(hilo, VK_RETURN);
    else if (final == "cerrar")
        PostMessageW(dialogo, WM_SYSCOMMAND, SC_CLOSE, 0);
    else
        Clic(aceptar);
    Exigir(Esperar([&] { return !IsWindow(dialogo); }), "la valoración no se cierra (" + final + ")");
}

void MensajeDeError(HWND principal, std::exception_ptr error)
{
    const DWORD hilo = Hilo(principal);
    HWND mensaje = nullptr;
    Exigir(Esperar([&] { return (mensaje = VentanaDelHilo(hilo, L"#32770")) != nullptr; }),
        "no aparece el mensaje de error; ventanas del programa:" + DescribirVentanas(hilo));
    Comprobar(Texto(mensaje) == ventanas::TituloPrograma, "título del mensaje de error: «" + Texto(mensaje) + "»");
    Comprobar(HijoConTexto(mensaje, ventanas::MensajeDeError(error)) != nullptr,
        "el mensaje no dice «" + ventanas::MensajeDeError(error) + "»");
    Comprobar(Texto(GetDlgItem(mensaje, IDOK)) == ventanas::TextoAceptar, "el botón del mensaje no es «Aceptar»");
    Comprobar(!OtraAdmiteEntradas(hilo, mensaje), "otra ventana del programa admite entradas con el mensaje");
    Comprobar(
        !FindWindowW(Ancho(diseno::MsgPuntuacion.nombre).c_str(), nullptr), "la valoración aparece tras el error");
    Tecla(hilo, VK_RETURN);
    Exigir(Esperar([&] { return !IsWindow(mensaje); }), "Enter no cierra el mensaje de error");
}

void EspacioEnSalir(HWND principal, const std::string& tras)
{
    const DWORD hilo = Hilo(principal);
    HWND boton = Hijo(principal, ControlTest::Boton);
    Exigir(Esperar([&] { return IsWindowEnabled(principal) != FALSE; }),
        "la ventana principal sigue bloqueada tras " + tras);
    Sleep(300);
    Exigir(IsWindowVisible(principal), "cerrar " + tras + " cerró el programa");
    // The keyboard is back where it was before: on the button, which now reads "Salir". The
    // system's foreground window, the one that the keyboard reaches, is the program's again and
    // not whatever window lay behind; then Space there ends the program.
    Comprobar(Esperar([&] { return GetForegroundWindow() == principal; }, 3000),
        "tras " + tras + " la ventana principal no es la de primer plano");
    Comprobar(Esperar([&] { return Activa(hilo) == principal; }, 3000),
        "tras " + tras + " la ventana principal no está activa");
    Comprobar(Esperar([&] { return Foco(hilo) == boton; }, 3000), "tras " + tras + " el foco no está en «Salir»");
    Tecla(hilo, VK_SPACE);
    Exigir(Esperar([&] { return !IsWindow(principal); }), "Espacio tras " + tras + " no cerró el programa");
}
