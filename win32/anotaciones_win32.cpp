/*
 * Sets and later clears Windows' dynamic accessibility annotations on window handles through the
 * IAccPropServices object made in the constructor. Each setter does nothing when that object could
 * not be made, and records what it set through Anotar only when the set call succeeds. The
 * destructor clears every recorded pair before it releases the service.
 */
#include "anotaciones_win32.h"

namespace {

// Written out here: MinGW's import libraries give oleacc's identifiers wrong values (oleacc
// exports them as data).
constexpr CLSID ClaseServicios = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID InterfazServicios = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID PropiedadVivo = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr GUID PropiedadRol = {0xcb905ff2, 0x7bd1, 0x4c05, {0xb3, 0xc8, 0xe6, 0xc2, 0x41, 0x36, 0x4d, 0x70}};
constexpr GUID PropiedadDescripcion = {0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

// UI Automation's LiveSetting values.
constexpr long Educado = 1;
constexpr long Urgente = 2;

// Wraps a number as a 32-bit integer VARIANT, the form SetHwndProp takes for both the live setting
// and the role.
VARIANT Entero(long valor)
{
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = valor;
    return v;
}

} // namespace

Anotaciones::Anotaciones()
{
    void* servicios = nullptr;
    // On failure m_servicios stays null, and every method then returns without doing anything.
    if (SUCCEEDED(CoCreateInstance(ClaseServicios, nullptr, CLSCTX_INPROC_SERVER, InterfazServicios, &servicios)))
        m_servicios = static_cast<IAccPropServices*>(servicios);
}

Anotaciones::~Anotaciones()
{
    if (!m_servicios)
        return;
    // Each pair is cleared one property at a time, on the client object of that window.
    for (const auto& [ventana, propiedad] : m_anotadas)
        m_servicios->ClearHwndProps(ventana, OBJID_CLIENT, CHILDID_SELF, &propiedad, 1);
    m_servicios->Release();
}

void Anotaciones::Anotar(HWND ventana, const GUID& propiedad)
{
    // A pair already recorded is skipped, so setting the same property twice on a window leaves a
    // single entry to clear.
    for (const auto& [suya, anotada] : m_anotadas)
        if (suya == ventana && IsEqualGUID(anotada, propiedad))
            return;
    m_anotadas.emplace_back(ventana, propiedad);
}

void Anotaciones::RegionViva(HWND control, bool urgente)
{
    if (m_servicios
        && SUCCEEDED(m_servicios->SetHwndProp(
            control, OBJID_CLIENT, CHILDID_SELF, PropiedadVivo, Entero(urgente ? Urgente : Educado))))
        Anotar(control, PropiedadVivo);
}

void Anotaciones::Rol(HWND ventana, long rol)
{
    if (m_servicios
        && SUCCEEDED(m_servicios->SetHwndProp(ventana, OBJID_CLIENT, CHILDID_SELF, PropiedadRol, Entero(rol))))
        Anotar(ventana, PropiedadRol);
}

void Anotaciones::Descripcion(HWND ventana, const std::wstring& texto)
{
    if (!m_servicios)
        return;
    if (texto.empty())
        m_servicios->ClearHwndProps(ventana, OBJID_CLIENT, CHILDID_SELF, &PropiedadDescripcion, 1);
    else if (SUCCEEDED(
                 m_servicios->SetHwndPropStr(ventana, OBJID_CLIENT, CHILDID_SELF, PropiedadDescripcion, texto.c_str())))
        Anotar(ventana, PropiedadDescripcion);
}
