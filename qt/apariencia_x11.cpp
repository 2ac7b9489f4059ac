#include "apariencia_plataforma.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace apariencia::plataforma {

namespace {

// Interns the atoms with one round trip to the server: every request goes out before the first
// reply is awaited. XCB_ATOM_NONE for any the server did not answer.
template <std::size_t N>
std::array<xcb_atom_t, N> Atomos(xcb_connection_t* conexion, const std::array<const char*, N>& nombres)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(conexion, 0, static_cast<uint16_t>(qstrlen(nombres[i])), nombres[i]);
    std::array<xcb_atom_t, N> atomos;
    for (std::size_t i = 0; i < N; ++i) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> respuesta(
            xcb_intern_atom_reply(conexion, cookies[i], nullptr), &free);
        atomos[i] = respuesta ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atomos;
}

// The program's connection to the X server, or null on another platform (Wayland, offscreen).
xcb_connection_t* ConexionX11()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void MarcarSinBarraDeTareas(QWidget* ventana)
{
    xcb_connection_t* conexion = ConexionX11();
    if (!conexion)
        return;
    const auto id = static_cast<xcb_window_t>(ventana->winId());
    const auto [estado, saltarBarra]
        = Atomos(conexion, std::array<const char*, 2>{"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"});
    if (estado == XCB_ATOM_NONE || saltarBarra == XCB_ATOM_NONE)
        return;

    // Qt keeps the states it finds on an unmapped window and adds its own when it maps it.
    std::vector<xcb_atom_t> estados;
    const auto cookie = xcb_get_property(conexion, 0, id, estado, XCB_ATOM_ATOM, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> respuesta(
        xcb_get_property_reply(conexion, cookie, nullptr), &free);
    if (respuesta && respuesta->format == 32 && respuesta->type == XCB_ATOM_ATOM) {
        const auto* datos = static_cast<const xcb_atom_t*>(xcb_get_property_value(respuesta.get()));
        estados.assign(datos, datos + xcb_get_property_value_length(respuesta.get()) / sizeof(xcb_atom_t));
    }
    if (std::find(estados.begin(), estados.end(), saltarBarra) != estados.end())
        return;
    estados.push_back(saltarBarra);
    xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, id, estado, XCB_ATOM_ATOM, 32,
        static_cast<uint32_t>(estados.size()), estados.data());
    xcb_flush(conexion);
}

// Qt offers the window manager resizing through _MOTIF_WM_HINTS even when the window's minimum
// and maximum sizes are equal; a window manager may then show a resize handle that does nothing.
void NegarRedimensionado(QWidget* ventana)
{
    xcb_connection_t* conexion = ConexionX11();
    if (!conexion)
        return;
    const auto id = static_cast<xcb_window_t>(ventana->winId());
    const auto [motif] = Atomos(conexion, std::array<const char*, 1>{"_MOTIF_WM_HINTS"});
    if (motif == XCB_ATOM_NONE)
        return;
    const auto cookie = xcb_get_property(conexion, 0, id, motif, motif, 0, 5);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> respuesta(
        xcb_get_property_reply(conexion, cookie, nullptr), &free);
    if (!respuesta || respuesta->format != 32 || xcb_get_property_value_length(respuesta.get()) != 5 * 4)
        return;
    // flags, functions, decorations, input mode, status
    uint32_t pistas[5];
    std::memcpy(pistas, xcb_get_property_value(respuesta.get()), sizeof pistas);
    constexpr uint32_t Funciones = 1, Decoraciones = 2;
    constexpr uint32_t FuncionTodas = 1, FuncionRedimensionar = 2, DecoracionTodas = 1, DecoracionRedimensionar = 4;
    // "All" lists what is left out; otherwise what is offered.
    if (pistas[0] & Funciones)
        pistas[1] = (pistas[1] & FuncionTodas) ? pistas[1] | FuncionRedimensionar : pistas[1] & ~FuncionRedimensionar;
    if (pistas[0] & Decoraciones)
        pistas[2] = (pistas[2] & DecoracionTodas) ? pistas[2] | DecoracionRedimensionar
                                                  : pistas[2] & ~DecoracionRedimensionar;
    xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, pistas);
    xcb_flush(conexion);
}

} // namespace apariencia::plataforma
