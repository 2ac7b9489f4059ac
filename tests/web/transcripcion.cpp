// Writes down one whole run of the native engine as text, for the web edition's tests to hold the
// WebAssembly engine and the page against: the load event's operations, then for each press the
// selection in effect ("pulsa N"), every window operation, any error's message ("! ...") and the
// state after it ("= Contador Puntuacion"), and after every event what the window then shows, as
// the one model of a window has it ("estado {json}": textos, visibles, dialogo, cerrada). The
// player closes the rating dialog before the next press.
//
// Usage: transcripcion SELECCION [FALLA]
//        transcripcion total SELECCION   (the total that choosing SELECCION scores, from the bank)
//   SELECCION  1, 2 or 3 (that answer at every question), 0 (none), mejor or peor (the answer with
//              the most or the fewest points), mezcla (each of them and none in turn)
//   FALLA      the number of the window operation, counted from the first of the load event, that
//              fails (once)
#include "banco_preguntas.h"
#include "sesion.h"
#include "sesion.h"
#include "textos_error.h"
#include "totales_banco.h"
#include "ventana_grabadora.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

int Elegida(const std::string& seleccion, int k)
{
    if (seleccion == "mezcla")
        return (k * 7) % 4;
    if (seleccion == "mejor")
        return totales::LaDeMasPuntos(k);
    if (seleccion == "peor")
        return totales::LaDeMenosPuntos(k);
    return std::stoi(seleccion);
}

// Messages hold line breaks; the transcript has one line per event.
std::string EnUnaLinea(const std::string& texto)
{
    std::string linea;
    for (const char c : texto)
        linea += c == '\n' ? std::string("\\n") : std::string(1, c);
    return linea;
}

// Runs one event handler's work as the platform would: what escapes it is shown, and the
// program goes on.
template <typename Trabajo> void Manejar(VentanaGrabadora& ventana, Trabajo trabajo)
{
    ventana.m_llamadas.clear();
    std::string error;
    try {
        trabajo();
    } catch (...) {
        error = ventanas::MensajeDeError(std::current_exception());
    }
    for (const std::string& llamada : ventana.m_llamadas)
        std::cout << llamada << '\n';
    if (!error.empty())
        std::cout << "! " << EnUnaLinea(error) << '\n';
}

// A text as a JSON string.
std::string Json(const std::string& texto)
{
    std::string json = "\"";
    for (const char c : texto) {
        if (c == '"' || c == '\\')
            json += std::string("\\") + c;
        else if (c == '\n')
            json += "\\n";
        else
            json += c;
    }
    return json + "\"";
}

// What the window shows: the texts of the controls that show one, the visibility of every control.
void Estado(const ModeloVentana& ventana)
{
    std::string textos, visibles;
    for (const diseno::Control& control : ventana.Diseno().controles) {
        if (control.clase == diseno::Clase::Marco || control.clase == diseno::Clase::Contenedor)
            continue;
        const ModeloVentana::Estado& estado = ventana.Controles().at(std::string(control.nombre));
        const std::string nombre = Json(std::string(control.nombre));
        if (control.clase != diseno::Clase::Imagen)
            textos += (textos.empty() ? "" : ",") + nombre + ":" + Json(estado.texto);
        visibles += (visibles.empty() ? "" : ",") + nombre + ":" + (estado.visible ? "true" : "false");
    }
    const std::string dialogo = ventana.Resultado().empty() ? "null" : Json(ventana.Resultado());
    std::cout << "estado {\"textos\":{" << textos << "},\"visibles\":{" << visibles << "},\"dialogo\":" << dialogo
              << ",\"cerrada\":" << (ventana.Cerrada() ? "true" : "false") << "}\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "uso: transcripcion SELECCION [FALLA] | transcripcion total SELECCION\n";
        return 2;
    }
    if (std::string(argv[1]) == "total" && argc > 2) {
        const std::string eleccion = argv[2];
        std::cout << totales::Total([&](int k) { return Elegida(eleccion, k); }) << '\n';
        return 0;
    }
    const std::string seleccion = argv[1];
    const int falla = argc > 2 ? std::atoi(argv[2]) : 0;

    VentanaGrabadora ventana;
    int numero = 0;
    ventana.m_fallarSi = [&](const std::string&) { return ++numero == falla; };
    SesionTest sesion(ventana);

    // The uncaught-error message's own texts.
    std::cout << "titulo " << ventanas::TituloPrograma << "\naceptar " << ventanas::TextoAceptar << '\n';
    std::cout << "carga\n";
    Manejar(ventana, [&] { sesion.Cargar(); });
    Estado(ventana);
    // Until the window is closed; a press that failed before it was counted is made again.
    for (int pulsaciones = 0; sesion.Contador() <= 41 && pulsaciones < 60; ++pulsaciones) {
        const int paso = sesion.Contador();
        // The selection stays as it was at the presses where no answer is on show.
        if (paso >= 1 && paso <= 40)
            ventana.Marcar(Elegida(seleccion, paso));
        std::cout << "pulsa " << ventana.Marcada() << '\n';
        Manejar(ventana, [&] { sesion.Avanzar(); });
        Estado(ventana);
        ventana.CerrarResultado();
        std::cout << "= " << sesion.Contador() << ' ' << sesion.Puntuacion() << '\n';
    }
    return 0;
}
