#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

// A moment of a start: time from exec, and the peak resident memory up to then.
struct Momento {
    double milisegundos = 0;
    double megabytes = 0;
};

struct Medida {
    Momento mapeada;
    Momento cuadro;
};

// One start of the command (argv-style, ending in a null), measured from exec on the X server of
// `conexion`, whose DAMAGE events begin at `primerEventoDamage`; nothing if it failed, or mapped
// or drew no window within the time allowed.
std::optional<Medida> Medir(
    xcb_connection_t* conexion, xcb_window_t raiz, uint8_t primerEventoDamage, const std::vector<char*>& orden);
