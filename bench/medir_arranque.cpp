// Start-up benchmark: on the X server in DISPLAY, starts command A and the reference commands
// B, C, ... in turns (A B C, B C A, C A B, ...), and for each start measures, from exec, two
// moments: the first window that the server maps, and the first frame drawn into that window
// (its first damage, as the DAMAGE extension reports it), with the peak resident memory of the
// process at each. Prints the medians and, for each reference, the medians of the per-round
// ratios A/reference. Run it on a server with no other clients, so that every window belongs to
// the command under measure.
//
// Both moments matter: a toolkit may map a window before it has touched a font and lay out its
// text only when it paints, so the time to the first frame is the one that counts whatever
// each program leaves until then.
//
//   medir_arranque [-n RONDAS] -- A [ARGS...] -- B [ARGS...] [-- C [ARGS...] ...]

#include "medir_un_arranque.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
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

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conexion, &xcb_damage_id);
    std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&free)> version(damage && damage->present
            ? xcb_damage_query_version_reply(conexion, xcb_damage_query_version(conexion, 1, 1), nullptr)
            : nullptr,
        &free);
    if (!version) {
        std::fprintf(stderr, "medir_arranque: the X server has no DAMAGE extension\n");
        return 1;
    }
    const uint8_t primerEventoDamage = damage->first_event;

    // One warm-up start of each, so that all find the same files in the page cache.
    for (const auto& orden : ordenes)
        Medir(conexion, raiz, primerEventoDamage, orden);

    // Per command, per round: time and memory at the map and at the first frame.
    enum { TiempoMapa, MemoriaMapa, TiempoCuadro, MemoriaCuadro, Cifras };
    const auto cifras = [](const Medida& m) {
        return std::array<double, Cifras>{
            m.mapeada.milisegundos, m.mapeada.megabytes, m.cuadro.milisegundos, m.cuadro.megabytes};
    };
    const std::size_t n = ordenes.size();
    std::vector<std::array<std::vector<double>, Cifras>> valores(n), razones(n);
    for (int ronda = 0; ronda < rondas; ++ronda) {
        // Each round starts with another command, so that none always follows the same one.
        std::vector<Medida> medidas(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = (i + std::size_t(ronda)) % n;
            const auto medida = Medir(conexion, raiz, primerEventoDamage, ordenes[k]);
            if (!medida) {
                std::fprintf(stderr, "medir_arranque: a start of %s mapped or drew no window\n", ordenes[k][0]);
                return 1;
            }
            medidas[k] = *medida;
        }
        const auto deA = cifras(medidas[0]);
        for (std::size_t k = 0; k < n; ++k) {
            const auto deK = cifras(medidas[k]);
            for (int c = 0; c < Cifras; ++c) {
                valores[k][c].push_back(deK[c]);
                razones[k][c].push_back(deA[c] / deK[c]);
            }
        }
    }
    xcb_disconnect(conexion);

    std::printf(
        "rounds: %d (the commands in turn, each round starting with the next one; one warm-up start each), medians\n",
        rondas);
    for (std::size_t k = 0; k < n; ++k) {
        std::string orden;
        for (const char* palabra : ordenes[k]) {
            if (!palabra)
                continue;
            if (!orden.empty())
                orden += ' ';
            orden += palabra;
        }
        std::printf("%c %s\n"
                    "  first window mapped  %7.1f ms, peak RSS %6.1f MiB\n"
                    "  first frame drawn    %7.1f ms, peak RSS %6.1f MiB\n",
            char('A' + k), orden.c_str(), Mediana(valores[k][TiempoMapa]), Mediana(valores[k][MemoriaMapa]),
            Mediana(valores[k][TiempoCuadro]), Mediana(valores[k][MemoriaCuadro]));
    }
    for (std::size_t k = 1; k < n; ++k)
        std::printf("ratio A/%c, median of the rounds: mapped: time %.2fx, memory %.2fx; "
                    "first frame: time %.2fx, memory %.2fx\n",
            char('A' + k), Mediana(razones[k][TiempoMapa]), Mediana(razones[k][MemoriaMapa]),
            Mediana(razones[k][TiempoCuadro]), Mediana(razones[k][MemoriaCuadro]));
    return 0;
}
