#include "banco_preguntas.h"
#include "comprobar.h"
#include "conductor.h"
#include "diseno_ventanas.h"
#include "leyenda.h"
#include "oyente.h"
#include "texto_win32.h"
#include "ventanas_ajenas.h"

#include <oleacc.h>

#include <algorithm>
#include <vector>

namespace {

constexpr ControlTest Opciones[] = {ControlTest::Option1, ControlTest::Option2, ControlTest::Option3};

// The role that Windows' own proxies give each kind of control. Wine's give every control the
// client area's role: that one is let through, any other is a fault.
void ComprobarRol(const Accesible& leido, long rol, const std::string& que)
{
    Comprobar(leido.rol == rol || leido.rol == ROLE_SYSTEM_CLIENT,
        que + ": el rol es " + NombreRol(leido.rol) + ", no " + NombreRol(rol));
}

// What a screen reader reads of each control on the start screen: its text as its name, a
// caption as the caption rule shows it (design/leyenda.h), the button's "&" as its access key.
void ComprobarNombres(HWND principal, Modelo& modelo)
{
    for (const diseno::Control& control : diseno::Principal.controles) {
        if (control.clase == diseno::Clase::Imagen || control.clase == diseno::Clase::Contenedor)
            continue;
        const Accesible leido = LeerAccesible(Hijo(principal, diseno::Principal, control.nombre));
        const std::string nombre(control.nombre);
        Comprobar(leido.leido, nombre + ": MSAA no lo lee");
        std::string esperado = modelo[control.nombre].texto;
        if (control.clase == diseno::Clase::Boton || control.clase == diseno::Clase::Opcion)
            esperado = diseno::PartirLeyenda(esperado).Texto();
        Comprobar(leido.nombre == esperado, nombre + ": se lee «" + leido.nombre + "», no «" + esperado + "»");
    }
    const Accesible boton = LeerAccesible(Hijo(principal, ControlTest::Boton));
    ComprobarRol(boton, ROLE_SYSTEM_PUSHBUTTON, "el botón");
    Comprobar(boton.atajo == "Alt+E", "la tecla del botón es «" + boton.atajo + "», no Alt+E");
}

// The live-region events since `desde`, with the names that were read when each arrived.
std::vector<Evento> Vivos(const Oyente& oyente, size_t desde)
{
    std::vector<Evento> vivos;
    for (size_t i = desde; i < oyente.Eventos().size(); ++i)
        if (oyente.Eventos()[i].evento == EVENT_OBJECT_LIVEREGIONCHANGED)
            vivos.push_back(oyente.Eventos()[i]);
    return vivos;
}

// After a press: the question (or the closing text), the answers on show and the score when it
// changed, in that order, each once, each read as its control's own text.
void ComprobarDicho(HWND principal, Modelo& modelo, const Oyente& oyente, size_t desde, std::string& puntuacionDicha,
    const std::string& cuando)
{
    std::vector<std::pair<ControlTest, std::string>> esperado{{ControlTest::Etiqueta, modelo["Etiqueta"].texto}};
    for (ControlTest opcion : Opciones)
        if (modelo[NombreControl(opcion)].visible)
            esperado.emplace_back(opcion, modelo[NombreControl(opcion)].texto);
    const Modelo::Estado& puntuacion = modelo["LbPuntuacion"];
    if (puntuacion.visible && puntuacion.texto != puntuacionDicha) {
        esperado.emplace_back(ControlTest::LbPuntuacion, puntuacion.texto);
        puntuacionDicha = puntuacion.texto;
    }
    Esperar([&] { return Vivos(oyente, desde).size() >= esperado.size(); }, 5000);
    // Anything more would come with them.
    Esperar([] { return false; }, 200);
    const std::vector<Evento> vivos = Vivos(oyente, desde);
    std::string dicho;
    for (const Evento& e : vivos)
        dicho += "\n  «" + e.leido.nombre + "»";
    Comprobar(vivos.size() == esperado.size(),
        cuando + ": " + std::to_string(vivos.size()) + " avisos, no " + std::to_string(esperado.size()) + ":" + dicho);
    for (size_t i = 0; i < std::min(vivos.size(), esperado.size()); ++i) {
        const auto& [control, texto] = esperado[i];
        const std::string que = cuando + ", aviso " + std::to_string(i + 1);
        Comprobar(vivos[i].ventana == Hijo(principal, control) && vivos[i].objeto == OBJID_CLIENT,
            que + ": no es de " + std::string(NombreControl(control)));
        Comprobar(vivos[i].leido.nombre == texto, que + ": se lee «" + vivos[i].leido.nombre + "», no «" + texto + "»");
        ComprobarRol(vivos[i].leido,
            control == ControlTest::LbPuntuacion || control == ControlTest::Etiqueta ? ROLE_SYSTEM_STATICTEXT
                                                                                     : ROLE_SYSTEM_RADIOBUTTON,
            que);
    }
}

// The rating dialog as a screen reader meets it: the focus on "Aceptar" inside a window titled as
// the design says, whose controls read the rating and "Aceptar".
void ComprobarDialogo(const Oyente& oyente, size_t desde, const Modelo& modelo)
{
    const Evento* foco = nullptr;
    Esperar([&] {
        for (size_t i = desde; i < oyente.Eventos().size() && !foco; ++i)
            if (oyente.Eventos()[i].evento == EVENT_OBJECT_FOCUS
                && GetAncestor(oyente.Eventos()[i].ventana, GA_ROOT) != oyente.Eventos()[i].ventana
                && Texto(GetAncestor(oyente.Eventos()[i].ventana, GA_ROOT)) == diseno::MsgPuntuacion.titulo)
                foco = &oyente.Eventos()[i];
        return foco != nullptr;
    });
    Exigir(foco != nullptr, "ningún aviso de foco dentro de la valoración");
    Comprobar(foco->leido.nombre == "Aceptar", "el foco de la valoración se lee «" + foco->leido.nombre + "»");
    Comprobar(foco->leido.atajo == "Alt+A", "la tecla de «Aceptar» es «" + foco->leido.atajo + "»");
    ComprobarRol(foco->leido, ROLE_SYSTEM_PUSHBUTTON, "«Aceptar»");
    HWND dialogo = GetAncestor(foco->ventana, GA_ROOT);
    const Accesible ventana = LeerAccesible(dialogo);
    Comprobar(ventana.nombre == diseno::MsgPuntuacion.titulo, "la valoración se lee «" + ventana.nombre + "»");
    const Accesible valoracion = LeerAccesible(Hijo(dialogo, diseno::MsgPuntuacion, "LbPuntuac"));
    Comprobar(valoracion.nombre == modelo.Resultado(), "la valoración dice «" + valoracion.nombre + "»");
}

} // namespace

void Lector(HWND principal, Modelo& modelo, SesionTest& sesion, const std::function<int(int)>& elegir)
{
    DWORD proceso = 0;
    const DWORD hilo = GetWindowThreadProcessId(principal, &proceso);
    Oyente oyente(proceso);
    ComprobarNombres(principal, modelo);
    HWND boton = Hijo(principal, ControlTest::Boton);
    std::string puntuacionDicha;
    // The selected answer, which Tab enters the group at (the design's at first).
    int marcada = 1;
    for (int i = 0; i < 3; ++i)
        if (modelo[NombreControl(Opciones[i])].marcada)
            marcada = i + 1;
    for (int k = 1; k <= NumeroPreguntas + 1; ++k) {
        const std::string cuando = "tras la pulsación " + std::to_string(k);
        if (k > 1) {
            // Tab into the answers, where the selected one takes the focus; the arrows to the
            // chosen one; Tab back to the button.
            const int elegida = elegir(k - 1);
            Tecla(hilo, VK_TAB);
            Exigir(Esperar([&] { return Foco(hilo) == Hijo(principal, Opciones[marcada - 1]); }),
                cuando + ": Tab no lleva a la respuesta marcada, sino a «" + Texto(Foco(hilo)) + "»");
            // Down goes round the group, each answer it reaches selected.
            for (int vueltas = 0; Foco(hilo) != Hijo(principal, Opciones[elegida - 1]); ++vueltas) {
                Exigir(vueltas < 3, cuando + ": la flecha abajo no llega a la respuesta elegida");
                HWND antes = Foco(hilo);
                Tecla(hilo, VK_DOWN);
                Exigir(Esperar([&] { return Foco(hilo) != antes; }), cuando + ": la flecha abajo no mueve el foco");
                for (int i = 0; i < 3; ++i)
                    if (Foco(hilo) == Hijo(principal, Opciones[i]))
                        marcada = i + 1;
                modelo.Marcar(Opciones[marcada - 1]);
                Coinciden(principal, modelo, cuando + " (flecha abajo)");
            }
            modelo.Marcar(Opciones[elegida - 1]);
            Tecla(hilo, VK_TAB);
            Exigir(Esperar([&] { return Foco(hilo) == boton; }), cuando + ": Tab no vuelve al botón");
        }
        const size_t desde = oyente.Eventos().size();
        if (k == 1)
            TeclaAlt(hilo, L'e');
        else
            Tecla(hilo, VK_RETURN);
        modelo.Avanzar(sesion);
        Coinciden(principal, modelo, cuando);
        ComprobarDicho(principal, modelo, oyente, desde, puntuacionDicha, cuando);
        if (k == NumeroPreguntas + 1)
            ComprobarDialogo(oyente, desde, modelo);
    }
    Valoracion(principal, modelo, "intro", 96);
    Coinciden(principal, modelo, "tras la valoración");
    EspacioEnSalir(principal, "la valoración");
}
