// Start-up benchmark: on the X server in DISPLAY, starts command A and the reference commands
// B, C, ... in turns (A B C A B C ...), and for each start measures the time from exec to the first
// window that the server maps, and the peak resident memory of the process up to then. Prints the
// medians and, for each reference, the median of the per-round ratios A/reference. Run it on a
// server with no other clients, so that every window mapped belongs to the command under measure.
//
//   medir_arranque [-n RONDAS] -- A [ARGS...] -- B [ARGS...] [-- C [ARGS...] ...]

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Medida {
    double milisegundos;
    double megabytes;
};

using Reloj = std::chrono::steady_clock;

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

// One start of the command; nothing if it failed or mapped no window within the time allowed.
std::optional<Medida> Medir(xcb_connection_t* conexion, xcb_window_t raiz, const std::vector<char*>& orden)
{
    // Watch the root window for windows being mapped.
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

    std::optional<double> mapeada;
    const auto limite = inicio + std::chrono::seconds(20);
    while (!mapeada && Reloj::now() < limite) {
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> evento(xcb_poll_for_event(conexion), &free);
        if (!evento) {
            int estado = 0;
            if (waitpid(hijo, &estado, WNOHANG) == hijo)
                return std::nullopt; // ended without a window
            usleep(200);
            continue;
        }
        if ((evento->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* mapa = reinterpret_cast<xcb_map_notify_event_t*>(evento.get());
            if (!mapa->override_redirect)
                mapeada = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
        }
    }
    kill(hijo, SIGTERM);
    int estado = 0;
    rusage uso{};
    wait4(hijo, &estado, 0, &uso);

    const uint32_t ninguna = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(conexion, raiz, XCB_CW_EVENT_MASK, &ninguna);
    xcb_flush(conexion);
    while (auto* resto = xcb_poll_for_event(conexion))
        free(resto);
    if (!mapeada)
        return std::nullopt;
    return Medida{*mapeada, uso.ru_maxrss / 1024.0};
}

void Uso()
{
    std::fprintf(stderr, "usage: medir_arranque [-n ROUNDS] -- A [ARGS...] -- B [ARGS...] [-- C [ARGS...] ...]\n");
}

} // namespace

int main(int argc, char* argv[])
{
    int rondas = 15;
    std::vector<std::vector<char*>> ordenes;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            rondas = std::atoi(argv[++i]);
    }
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            ordenes.emplace_back();
        else
            ordenes.back().push_back(argv[i]);
    }
    if (ordenes.size() < 2 || rondas < 1
        || std::any_of(ordenes.begin(), ordenes.end(), [](const auto& o) { return o.empty(); })) {
        Uso();
        return 2;
    }
    for (auto& orden : ordenes)
        orden.push_back(nullptr);

    int pantalla = 0;
    xcb_connection_t* conexion = xcb_connect(nullptr, &pantalla);
    if (xcb_connection_has_error(conexion)) {
        std::fprintf(stderr, "medir_arranque: cannot open the X display\n");
        return 1;
    }
    xcb_screen_iterator_t pantallas = xcb_setup_roots_iterator(xcb_get_setup(conexion));
    for (int p = 0; p < pantalla; ++p)
        xcb_screen_next(&pantallas);
    const xcb_window_t raiz = pantallas.data->root;

    // One warm-up start of each, so that all find the same files in the page cache.
    for (const auto& orden : ordenes)
        Medir(conexion, raiz, orden);

    const std::size_t n = ordenes.size();
    std::vector<std::vector<double>> tiempos(n), memorias(n), razonTiempo(n), razonMemoria(n);
    for (int ronda = 0; ronda < rondas; ++ronda) {
        std::vector<Medida> medidas;
        for (const auto& orden : ordenes) {
            const auto medida = Medir(conexion, raiz, orden);
            if (!medida) {
                std::fprintf(stderr, "medir_arranque: a start of %s mapped no window\n", orden[0]);
                return 1;
            }
            medidas.push_back(*medida);
        }
        for (std::size_t k = 0; k < n; ++k) {
            tiempos[k].push_back(medidas[k].milisegundos);
            memorias[k].push_back(medidas[k].megabytes);
            razonTiempo[k].push_back(medidas[0].milisegundos / medidas[k].milisegundos);
            razonMemoria[k].push_back(medidas[0].megabytes / medidas[k].megabytes);
        }
    }
    xcb_disconnect(conexion);

    std::printf("rounds: %d (the commands in turn, after one warm-up start each)\n", rondas);
    for (std::size_t k = 0; k < n; ++k)
        std::printf("%c %s\n  time to first window mapped %7.1f ms, peak RSS %6.1f MiB (medians)\n", char('A' + k),
            ordenes[k][0], Mediana(tiempos[k]), Mediana(memorias[k]));
    for (std::size_t k = 1; k < n; ++k)
        std::printf("ratio A/%c, median of the rounds: time %.2fx, memory %.2fx\n", char('A' + k),
            Mediana(razonTiempo[k]), Mediana(razonMemoria[k]));
    return 0;
}
