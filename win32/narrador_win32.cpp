#include "narrador_win32.h"

#include "anuncio.h"
#include "diseno_ventanas.h"
#include "texto_win32.h"

Narrador::Narrador(HWND ventana, Anotaciones& anotaciones, const Mostrado& mostrado)
    : m_ventana(ventana)
    , m_anotaciones(anotaciones)
    , m_mostrado(mostrado)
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
        if (const std::string& texto = m_mostrado.Texto(ControlTest::Etiqueta); texto != m_introduccion) {
            m_introduccion = texto;
            m_anotaciones.Descripcion(Control(ControlTest::Boton), Ancho(m_introduccion));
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
    // The rating dialog is the screen reader's own reading of the dialog as it takes the focus.
    for (const anuncio::Pieza& pieza : anuncio::TrasPulsar(m_mostrado, m_puntuacionDicha))
        if (HWND control = Control(pieza.control))
            NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}
