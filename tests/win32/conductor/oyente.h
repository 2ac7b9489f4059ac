#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What a screen reader hears of another program, as Narrator or NVDA hear it: the events that the
// program and the system raise (an out-of-context WinEvent hook), and the objects they name, read
// through MSAA (AccessibleObjectFromWindow) at the moment each event arrives.

// An object as MSAA gives it: its name (the "&" of a caption read as the access key), role and
// keyboard shortcut; leido is false when it could not be read.
struct Accesible {
    bool leido = false;
    std::string nombre;
    long rol = 0;
    std::string atajo;
};

Accesible LeerAccesible(HWND ventana, LONG objeto = OBJID_CLIENT);

struct Evento {
    DWORD evento = 0;
    HWND ventana = nullptr;
    LONG objeto = 0;
    LONG hijo = 0;
    Accesible leido; // read for the live-region and focus events only
};

// Listens to one process while it lives. The events arrive while this thread waits for messages
// (Esperar pumps them). An event that arrives while another is being read (reading is a call into
// the program, during which the hook runs again) keeps its place in the order of arrival.
class Oyente {
public:
    explicit Oyente(DWORD proceso);
    ~Oyente();
    Oyente(const Oyente&) = delete;
    Oyente& operator=(const Oyente&) = delete;

    const std::vector<Evento>& Eventos() const { return m_eventos; }

private:
    static void CALLBACK Llamada(
        HWINEVENTHOOK gancho, DWORD evento, HWND ventana, LONG objeto, LONG hijo, DWORD hilo, DWORD tiempo);

    std::vector<HWINEVENTHOOK> m_ganchos;
    std::vector<Evento> m_eventos;
};

// A role's name for a report.
std::string NombreRol(long rol);
