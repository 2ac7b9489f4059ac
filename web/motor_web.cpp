// The engine as a WebAssembly module: a window that forwards every operation to the page's script,
// and a C API that the script calls once per event. Errors never cross into JavaScript as
// exceptions: each call returns the uncaught-error message, or null when the event's work is done.
#include "anuncio.h"
#include "contraste.h"
#include "leyenda.h"
#include "mostrado.h"
#include "sesion.h"
#include "textos_error.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

// What the page's script provides (ventana_js.js). Each returns a negative number when the
// operation failed on the page.
extern "C" {
// `partes`: for a button, its caption split by the caption rule ("antes\ttecla\tdespues", the key
// empty where there is none), so that the page never applies a rule of its own; empty otherwise.
int zumba_fijar_texto(
    const char* control, int largoControl, const char* texto, int largoTexto, const char* partes, int largoPartes);
int zumba_fijar_visible(const char* control, int largoControl, int visible);
int zumba_esta_marcada(const char* control, int largoControl);
int zumba_mostrar_resultado(const char* texto, int largoTexto, const char* anuncio, int largoAnuncio);
int zumba_cerrar_principal();
}

namespace {

// A window operation that the page could not carry out.
class FalloDeLaPagina : public std::runtime_error {
public:
    FalloDeLaPagina()
        : std::runtime_error("la página no pudo hacer la operación")
    {
    }
};

int Comprobar(int resultado)
{
    if (resultado < 0)
        throw FalloDeLaPagina();
    return resultado;
}

int Largo(std::string_view texto)
{
    return static_cast<int>(texto.size());
}

class VentanaWeb final : public VentanaTest {
public:
    void FijarTexto(ControlTest control, std::string_view texto) override
    {
        if (control == ControlTest::Imagen)
            throw std::invalid_argument("la imagen no tiene texto");
        const std::string_view nombre = NombreControl(control);
        std::string partes;
        if (control == ControlTest::Boton) {
            const diseno::Leyenda leyenda = diseno::PartirLeyenda(texto);
            partes = leyenda.antes + '\t' + leyenda.tecla + '\t' + leyenda.despues;
        }
        Comprobar(
            zumba_fijar_texto(nombre.data(), Largo(nombre), texto.data(), Largo(texto), partes.data(), Largo(partes)));
        m_mostrado.FijarTexto(control, texto);
    }

    void FijarVisible(ControlTest control, bool visible) override
    {
        const std::string_view nombre = NombreControl(control);
        Comprobar(zumba_fijar_visible(nombre.data(), Largo(nombre), visible ? 1 : 0));
        m_mostrado.FijarVisible(control, visible);
    }

    bool EstaMarcada(ControlTest opcion) override
    {
        if (opcion != ControlTest::Option1 && opcion != ControlTest::Option2 && opcion != ControlTest::Option3)
            throw std::invalid_argument("el control no es una opción");
        const std::string_view nombre = NombreControl(opcion);
        return Comprobar(zumba_esta_marcada(nombre.data(), Largo(nombre))) != 0;
    }

    // Shows the dialog modally and returns: a page cannot wait for it, and this is the last thing
    // a press does, so nothing of the press is left to run while the dialog is open. The page
    // gets what the program says of the main window with it, to say from within the dialog: the
    // rest is the dialog's own reading, its title, its rating and its button.
    void MostrarResultado(std::string_view texto) override
    {
        const std::string dicho = Frase();
        Comprobar(zumba_mostrar_resultado(texto.data(), Largo(texto), dicho.data(), Largo(dicho)));
        m_dialogo = true;
    }

    void CerrarPrincipal() override { Comprobar(zumba_cerrar_principal()); }

    // What the program says of the event just handled, where it changed the main window's texts
    // and did not open the dialog (which has said it).
    std::string Anuncio()
    {
        const bool decir = m_mostrado.Cambiado() && !m_dialogo;
        m_dialogo = false;
        return decir ? Frase() : std::string();
    }

private:
    // What the program says of the main window as it is: the rule that every front end shares.
    std::string Frase() { return anuncio::Frase(anuncio::TrasPulsar(m_mostrado, m_puntuacionDicha)); }

    Mostrado m_mostrado;
    std::string m_puntuacionDicha;
    bool m_dialogo = false;
};

VentanaWeb g_ventana;
SesionTest g_sesion(g_ventana);
std::string g_mensaje;
std::string g_anuncio;

// Runs one event handler's work; what escapes it becomes the message the page shows.
template <typename Trabajo> const char* Manejar(Trabajo trabajo)
{
    try {
        trabajo();
        return nullptr;
    } catch (...) {
        g_mensaje = ventanas::MensajeDeError(std::current_exception());
        return g_mensaje.c_str();
    }
}

} // namespace

extern "C" {

// Form_Load: the start screen.
const char* zumba_cargar()
{
    return Manejar([] { g_sesion.Cargar(); });
}

// Boton_Click.
const char* zumba_pulsar()
{
    return Manejar([] { g_sesion.Avanzar(); });
}

// What the program tells a screen reader of the event just handled (VentanaWeb::Anuncio), once:
// an empty text where there is nothing to say.
const char* zumba_anuncio()
{
    g_anuncio = g_ventana.Anuncio();
    return g_anuncio.c_str();
}

int zumba_contador()
{
    return g_sesion.Contador();
}

int zumba_puntuacion()
{
    return g_sesion.Puntuacion();
}

// The uncaught-error message's title and its button.
const char* zumba_titulo_error()
{
    return ventanas::TituloPrograma.data();
}

const char* zumba_texto_aceptar()
{
    return ventanas::TextoAceptar.data();
}

// The colour that the page draws the system's highlighted-text colour in on `fondo`: the same rule
// as every front end's. Colours as 0xRRGGBB.
int zumba_color_legible(int color, int fondo)
{
    auto rgb = [](int c) {
        return contraste::Rgb{static_cast<std::uint8_t>(c >> 16 & 0xff), static_cast<std::uint8_t>(c >> 8 & 0xff),
            static_cast<std::uint8_t>(c & 0xff)};
    };
    const contraste::Rgb legible = contraste::Legible(rgb(color), rgb(fondo), contraste::MinimoTexto);
    return legible.r << 16 | legible.g << 8 | legible.b;
}
}
