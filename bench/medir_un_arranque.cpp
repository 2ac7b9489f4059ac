#include "medir_un_arranque.h"

#include <xcb/damage.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Reloj = std::chrono::steady_clock;

// The process's peak resident set so far, in MiB; 0 if it cannot be read.
double PicoDeMemoria(pid_t proceso)
{
    std::ifstream estado("/proc/" + std::to_string(proceso) + "/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind("VmHWM:", 0) == 0)
            return std::strtod(linea.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

} // namespace

std::optional<Medida> Medir(
    xcb_connection_t* conexion, xcb_window_t raiz, uint8_t primerEventoDamage, const std::vector<char*>& orden)
{
    // Watch the root window for windows being created and mapped.
    const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conexion, raiz, XCB_CW_EVENT_MASK, &mascara);
    xcb_flush(conexion);

    const auto inicio = Reloj::now();
    const pid_t hijo = fork();
    if (hijo < 0)
        return std::nullopt;
    if (hijo == 0) {
        // Keep the benchmark's output clean.
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(127);
        execvp(orden[0], orden.data());
        _exit(127);
    }
    const auto ahora = [&] {
        return Momento{std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count(), PicoDeMemoria(hijo)};
    };

    std::optional<Momento> mapeada, cuadro;
    xcb_window_t ventana = XCB_WINDOW_NONE;
    const auto limite = inicio + std::chrono::seconds(20);
    while (!cuadro && Reloj::now() < limite) {
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> evento(xcb_poll_for_event(conexion), &free);
        if (!evento) {
            int estado = 0;
            if (waitpid(hijo, &estado, WNOHANG) == hijo)
                return std::nullopt; // ended without a window
            // Sleep until the server says something: on two cores, a busy wait would take time
            // from the program under measure. The timeout only notices a command that ended.
            pollfd espera{xcb_get_file_descriptor(conexion), POLLIN, 0};
            poll(&espera, 1, 20);
            continue;
        }
        const uint8_t tipo = evento->response_type & 0x7f;
        if (tipo == XCB_CREATE_NOTIFY) {
            // Any top-level window may be the first one mapped: each reports what is drawn into it.
            const auto* creada = reinterpret_cast<xcb_create_notify_event_t*>(evento.get());
            if (!creada->override_redirect) {
                xcb_damage_create(
                    conexion, xcb_generate_id(conexion), creada->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(conexion);
            }
        } else if (tipo == XCB_MAP_NOTIFY && !mapeada) {
            const auto* mapa = reinterpret_cast<xcb_map_notify_event_t*>(evento.get());
            if (!mapa->override_redirect) {
                mapeada = ahora();
                ventana = mapa->window;
            }
        } else if (tipo == primerEventoDamage + XCB_DAMAGE_NOTIFY && mapeada) {
            if (reinterpret_cast<xcb_damage_notify_event_t*>(evento.get())->drawable == ventana)
                cuadro = ahora();
        }
    }
    kill(hijo, SIGTERM);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    // Let the server and the system finish with the process before the next start.
    usleep(50000);

    const uint32_t ninguna = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(conexion, raiz, XCB_CW_EVENT_MASK, &ninguna);
    xcb_flush(conexion);
    while (auto* resto = xcb_poll_for_event(conexion))
        free(resto);
    if (!cuadro)
        return std::nullopt;
    return Medida{*mapeada, *cuadro};
}
