#include "narrador_win32.h"

#include "diseno_ventanas.h"

namespace {

constexpr ControlTest Opciones[] = {ControlTest::Option1, ControlTest::Option2, ControlTest::Option3};

std::wstring TextoDe(HWND control)
{
    std::wstring texto(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    texto.resize(static_cast<size_t>(GetWindowTextW(control, texto.data(), static_cast<int>(texto.size()))));
    return texto;
}

bool Visible(HWND control)
{
    return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

} // namespace

std::vector<ControlTest> QueDecir(const TrasPulsacion& estado)
{
    std::vector<ControlTest> orden{ControlTest::Etiqueta};
    for (int i = 0; i < 3; ++i)
        if (estado.opcionVisible[i])
            orden.push_back(Opciones[i]);
    if (estado.puntuacionVisible && estado.puntuacionCambiada)
        orden.push_back(ControlTest::LbPuntuacion);
    return orden;
}

Narrador::Narrador(HWND ventana, Anotaciones& anotaciones)
    : m_ventana(ventana)
    , m_anotaciones(anotaciones)
{
    // Polite: each is said after the one before it, none cuts another short.
    for (ControlTest control : {ControlTest::Etiqueta, ControlTest::Option1, ControlTest::Option2, ControlTest::Option3,
             ControlTest::LbPuntuacion})
        m_anotaciones.RegionViva(Control(control), false);
}

HWND Narrador::Control(ControlTest control) const
{
    return GetDlgItem(m_ventana, diseno::Buscar(diseno::Principal, NombreControl(control)).id);
}

void Narrador::Cambio()
{
    if (!IsWindowVisible(m_ventana)) {
        // The start screen: its text goes with the button that has the focus.
        if (std::wstring texto = TextoDe(Control(ControlTest::Etiqueta)); texto != m_introduccion) {
            m_introduccion = texto;
            m_anotaciones.Descripcion(Control(ControlTest::Boton), m_introduccion);
        }
        return;
    }
    m_pendiente = true;
}

void Narrador::Decir()
{
    // Closed meanwhile: nothing on show to tell about.
    if (!m_pendiente || !IsWindowVisible(m_ventana))
        return;
    m_pendiente = false;
    if (m_inicio) {
        // The start screen is behind: the button no longer leads into the introduction.
        m_anotaciones.Descripcion(Control(ControlTest::Boton), L"");
        m_inicio = false;
    }
    HWND puntuacion = Control(ControlTest::LbPuntuacion);
    TrasPulsacion estado{};
    for (int i = 0; i < 3; ++i) {
        HWND opcion = Control(Opciones[i]);
        estado.opcionVisible[i] = opcion && Visible(opcion);
    }
    const std::wstring textoPuntuacion = puntuacion ? TextoDe(puntuacion) : std::wstring();
    estado.puntuacionVisible = puntuacion && Visible(puntuacion);
    estado.puntuacionCambiada = textoPuntuacion != m_puntuacionDicha;
    for (ControlTest control : QueDecir(estado)) {
        if (control == ControlTest::LbPuntuacion)
            m_puntuacionDicha = textoPuntuacion;
        if (HWND ventana = Control(control))
            NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, ventana, OBJID_CLIENT, CHILDID_SELF);
    }
}
