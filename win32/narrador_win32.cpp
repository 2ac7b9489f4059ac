#include "narrador_win32.h"

#include "anuncio.h"
#include "diseno_ventanas.h"
#include "texto_win32.h"

#include <array>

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
    std::array<std::string, 3> opciones;
    anuncio::Ventana vista;
    const std::string texto = Utf8(TextoDe(Control(ControlTest::Etiqueta)));
    vista.texto = texto;
    for (std::size_t i = 0; i < opciones.size(); ++i) {
        HWND opcion = Control(Opciones[i]);
        opciones[i] = opcion ? Utf8(TextoDe(opcion)) : std::string();
        vista.opciones[i] = opciones[i];
        vista.opcionesVisibles[i] = opcion && Visible(opcion);
    }
    HWND puntuacion = Control(ControlTest::LbPuntuacion);
    const std::string textoPuntuacion = puntuacion ? Utf8(TextoDe(puntuacion)) : std::string();
    vista.puntuacion = textoPuntuacion;
    vista.puntuacionVisible = puntuacion && Visible(puntuacion);
    // The dialog's part is the screen reader's own reading of the dialog as it takes the focus.
    for (const anuncio::Pieza& pieza : anuncio::TrasPulsar(vista, m_puntuacionDicha))
        if (pieza.origen == anuncio::Origen::Principal)
            if (HWND control = GetDlgItem(m_ventana, diseno::Buscar(diseno::Principal, pieza.control).id))
                NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}
