/*
 * Records the WinEvents one process raises, in order of arrival, and reads the MSAA name, role and
 * shortcut of focus and live-region objects as each event comes in. The static hook callback gets
 * no user data, so the constructor publishes the instance through a file-level pointer and the
 * destructor clears it. A second instance would take that pointer over. The hooks are removed
 * before the pointer is cleared.
 */
#include "oyente.h"

#include "texto_win32.h"

#include <oleacc.h>

namespace {

// Written out here: MinGW's import library gives oleacc's identifiers wrong values.
constexpr IID InterfazAccesible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

Oyente* g_oyente = nullptr;

// Takes ownership of a BSTR from an MSAA getter: it converts the string and then frees it, so each
// call needs a fresh one. A null BSTR gives an empty string, and the length comes from
// SysStringLen rather than a terminator.
std::string Cadena(BSTR texto)
{
    std::string resultado = texto ? Utf8(std::wstring_view(texto, SysStringLen(texto))) : std::string();
    SysFreeString(texto);
    return resultado;
}

} // namespace

Accesible LeerAccesible(HWND ventana, LONG objeto)
{
    Accesible leido;
    IAccessible* accesible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(
            ventana, static_cast<DWORD>(objeto), InterfazAccesible, reinterpret_cast<void**>(&accesible)))
        || !accesible)
        return leido;
    VARIANT yo{};
    yo.vt = VT_I4;
    yo.lVal = CHILDID_SELF;
    BSTR texto = nullptr;
    // leido tells only whether the name was read; role and shortcut keep their defaults when their
    // getters fail.
    leido.leido = SUCCEEDED(accesible->get_accName(yo, &texto));
    leido.nombre = Cadena(texto);
    VARIANT rol{};
    if (SUCCEEDED(accesible->get_accRole(yo, &rol)) && rol.vt == VT_I4)
        leido.rol = rol.lVal;
    // Releases whatever the role getter stored, such as a string role when vt is not VT_I4.
    VariantClear(&rol);
    // Cadena already freed texto; the reset keeps a failed shortcut call from handing that freed
    // pointer to Cadena again.
    texto = nullptr;
    if (SUCCEEDED(accesible->get_accKeyboardShortcut(yo, &texto)))
        leido.atajo = Cadena(texto);
    accesible->Release();
    return leido;
}

Oyente::Oyente(DWORD proceso)
{
    g_oyente = this;
    // One hook per event, because these event values are not contiguous and a single range would
    // take in everything between them. A hook that fails to install is skipped.
    for (DWORD evento : {EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_DIALOGSTART, EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE,
             EVENT_OBJECT_LIVEREGIONCHANGED})
        if (HWINEVENTHOOK gancho = SetWinEventHook(evento, evento, nullptr, Llamada, proceso, 0, WINEVENT_OUTOFCONTEXT))
            m_ganchos.push_back(gancho);
}

Oyente::~Oyente()
{
    for (HWINEVENTHOOK gancho : m_ganchos)
        UnhookWinEvent(gancho);
    g_oyente = nullptr;
}

void CALLBACK Oyente::Llamada(HWINEVENTHOOK, DWORD evento, HWND ventana, LONG objeto, LONG hijo, DWORD, DWORD)
{
    if (!g_oyente)
        return;
    // Its place first: reading the object below lets the next events in.
    const size_t lugar = g_oyente->m_eventos.size();
    g_oyente->m_eventos.push_back({evento, ventana, objeto, hijo, {}});
    // Only the object itself (CHILDID_SELF) is read; events for child elements keep an empty
    // Accesible with leido false.
    if ((evento == EVENT_OBJECT_LIVEREGIONCHANGED || evento == EVENT_OBJECT_FOCUS) && hijo == CHILDID_SELF)
        g_oyente->m_eventos[lugar].leido = LeerAccesible(ventana, objeto);
}

std::string NombreRol(long rol)
{
    wchar_t texto[128] = {};
    // n is the number of characters copied, without the terminator, so it bounds the view; the
    // result looks like the role text followed by " (43)" for role 43.
    const UINT n = GetRoleTextW(static_cast<DWORD>(rol), texto, 128);
    return Utf8(std::wstring_view(texto, n)) + " (" + std::to_string(rol) + ")";
}
