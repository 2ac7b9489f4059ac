// Start-up benchmark: on the X server in DISPLAY, starts command A and command B in turns
// (A B A B ...), and for each start measures the time from exec to the first window that the
// server maps, and the peak resident memory of the process up to then. Prints the medians and
// the median of the per-pair ratios A/B. Run it on a server with no other clients, so that
// every window mapped belongs to the command under measure.
//
//   medir_arranque [-n PARES] -- A [ARGS...] -- B [ARGS...]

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
    std::fprintf(stderr, "usage: medir_arranque [-n PAIRS] -- A [ARGS...] -- B [ARGS...]\n");
}

} // namespace

int main(int argc, char* argv[])
{
    int pares = 15;
    std::vector<char*> a, b;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            pares = std::atoi(argv[++i]);
    }
    for (++i; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        a.push_back(argv[i]);
    for (++i; i < argc; ++i)
        b.push_back(argv[i]);
    if (a.empty() || b.empty() || pares < 1) {
        Uso();
        return 2;
    }
    a.push_back(nullptr);
    b.push_back(nullptr);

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

    // One warm-up start of each, so that both find the same files in the page cache.
    Medir(conexion, raiz, a);
    Medir(conexion, raiz, b);

    std::vector<double> tiempoA, tiempoB, memoriaA, memoriaB, razonTiempo, razonMemoria;
    for (int par = 0; par < pares; ++par) {
        const auto ma = Medir(conexion, raiz, a);
        const auto mb = Medir(conexion, raiz, b);
        if (!ma || !mb) {
            std::fprintf(stderr, "medir_arranque: a start mapped no window\n");
            return 1;
        }
        tiempoA.push_back(ma->milisegundos);
        tiempoB.push_back(mb->milisegundos);
        memoriaA.push_back(ma->megabytes);
        memoriaB.push_back(mb->megabytes);
        razonTiempo.push_back(ma->milisegundos / mb->milisegundos);
        razonMemoria.push_back(ma->megabytes / mb->megabytes);
    }
    xcb_disconnect(conexion);

    std::printf("pairs: %d (A B alternating, after one warm-up start each)\n", pares);
    std::printf("A %s\n  time to first window mapped %7.1f ms, peak RSS %6.1f MiB (medians)\n", a[0], Mediana(tiempoA),
        Mediana(memoriaA));
    std::printf("B %s\n  time to first window mapped %7.1f ms, peak RSS %6.1f MiB (medians)\n", b[0], Mediana(tiempoB),
        Mediana(memoriaB));
    std::printf(
        "ratio A/B, median of the pairs: time %.2fx, memory %.2fx\n", Mediana(razonTiempo), Mediana(razonMemoria));
    return 0;
}
