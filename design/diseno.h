#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

// The windows' designs as plain data, read at build time from their Qt Designer files (the one
// source of each design) into diseno_ventanas.h, so that every front end builds the same windows.
// Places and sizes are pixels at 96 dots per inch.
namespace diseno {

enum class Clase { Marco, Contenedor, Etiqueta, Opcion, Boton, Imagen };

// Estandar: the toolkit's own colour for that kind of control; Resaltado: the system colour for
// highlighted text, which follows the user's colour scheme.
enum class TipoColor { Estandar, Fijo, Resaltado };

struct Color {
    TipoColor tipo;
    std::uint8_t r, g, b;
};

// An empty family: the toolkit's default dialog font.
struct Fuente {
    std::string_view familia;
    double puntos;
    bool negrita;
};

struct Rect {
    int x, y, ancho, alto;
};

struct Control {
    std::string_view nombre;
    Clase clase;
    int contenedor; // index of the holding control in the window's list; -1: the client area
    Rect lugar; // from the container's outer top-left corner
    Rect enVentana; // from the client area's top-left corner
    std::string_view texto; // UTF-8; "&" marks an access key
    Color colorTexto;
    Color fondo;
    Fuente fuente;
    int indiceTab; // -1: the control has no place in the tab order
    bool marcada;
    bool predeterminado; // the button that Enter presses
    std::string_view imagen; // a picture's file, relative to the design's folder
    int id; // the control's number, unique across both windows
};

struct Ventana {
    std::string_view nombre;
    std::string_view titulo;
    Rect cliente; // the client area's place on the screen and its size
    Color fondo;
    std::string_view icono; // the window's own icon file, relative to the design's folder
    bool modal;
    // In the window's tab order: the controls that take the focus are reached by Tab in this
    // order, and every front end creates them in it (those with no tab index come last).
    std::span<const Control> controles;
};

// The control of that name; throws std::invalid_argument for a name that the design lacks.
constexpr const Control& Buscar(const Ventana& ventana, std::string_view nombre)
{
    for (const Control& control : ventana.controles)
        if (control.nombre == nombre)
            return control;
    throw std::invalid_argument("control desconocido");
}

} // namespace diseno
