#include "apariencia.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ZUMBALANDIA_XCB 1
#endif

#include <algorithm>
#include <memory>
#include <vector>

namespace apariencia {

void FijarPuntos(QWidget* control, double puntos)
{
    QFont fuente = control->font();
    fuente.setPointSizeF(puntos);
    control->setFont(fuente);
}

namespace {

void CopiarTextoResaltado(QWidget* control)
{
    const QPalette sistema = QApplication::palette();
    QPalette paleta = control->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        paleta.setColor(grupo, QPalette::WindowText, sistema.color(grupo, QPalette::HighlightedText));
    // Setting an equal palette again would only announce another change.
    if (paleta != control->palette())
        control->setPalette(paleta);
}

// Copies the colour again whenever the palette changes: a new application palette reaches the
// controls as a change of the palette they inherit.
class SeguidorDeResaltado : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::PaletteChange || evento->type() == QEvent::ApplicationPaletteChange)
            CopiarTextoResaltado(static_cast<QWidget*>(objeto));
        return false;
    }
};

} // namespace

void UsarTextoResaltado(QWidget* control)
{
    CopiarTextoResaltado(control);
    control->installEventFilter(new SeguidorDeResaltado(control));
}

namespace {

#ifdef ZUMBALANDIA_XCB
xcb_atom_t Atomo(xcb_connection_t* conexion, const char* nombre)
{
    const auto cookie = xcb_intern_atom(conexion, 0, static_cast<uint16_t>(qstrlen(nombre)), nombre);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> respuesta(
        xcb_intern_atom_reply(conexion, cookie, nullptr), &free);
    return respuesta ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
}
#endif

void MarcarSinBarraDeTareas([[maybe_unused]] QWidget* ventana)
{
#ifdef ZUMBALANDIA_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* conexion = x11->connection();
    const auto id = static_cast<xcb_window_t>(ventana->winId());
    const xcb_atom_t estado = Atomo(conexion, "_NET_WM_STATE");
    const xcb_atom_t saltarBarra = Atomo(conexion, "_NET_WM_STATE_SKIP_TASKBAR");
    if (estado == XCB_ATOM_NONE || saltarBarra == XCB_ATOM_NONE)
        return;

    // Qt keeps the states it finds on an unmapped window and adds its own when it maps it.
    std::vector<xcb_atom_t> estados;
    const auto cookie = xcb_get_property(conexion, 0, id, estado, XCB_ATOM_ATOM, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> respuesta(
        xcb_get_property_reply(conexion, cookie, nullptr), &free);
    if (respuesta && respuesta->format == 32 && respuesta->type == XCB_ATOM_ATOM) {
        const auto* datos = static_cast<const xcb_atom_t*>(xcb_get_property_value(respuesta.get()));
        estados.assign(datos, datos + xcb_get_property_value_length(respuesta.get()) / sizeof(xcb_atom_t));
    }
    if (std::find(estados.begin(), estados.end(), saltarBarra) != estados.end())
        return;
    estados.push_back(saltarBarra);
    xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, id, estado, XCB_ATOM_ATOM, 32,
        static_cast<uint32_t>(estados.size()), estados.data());
    xcb_flush(conexion);
#endif
}

// Qt sends the show event before it maps the window, and keeps the states it finds then.
class GuardianDeBarraDeTareas : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && !evento->spontaneous())
            MarcarSinBarraDeTareas(static_cast<QWidget*>(objeto));
        return false;
    }
};

} // namespace

void QuitarDeLaBarraDeTareas(QWidget* ventana)
{
    ventana->installEventFilter(new GuardianDeBarraDeTareas(ventana));
}

} // namespace apariencia
