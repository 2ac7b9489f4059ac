/*
 * Gives tests a view of an X server through xcb. It opens a display, finds viewable windows by
 * title, reads their properties, input focus and on-screen geometry, and copies pixels off the
 * root window. Every query uses the connection and screen that Abrir sets, so Abrir must succeed
 * first; the destructor disconnects. Each reply passes through Tomar, so it is freed however the
 * method returns. Where many windows are asked about, all requests are sent before any reply is
 * read, so answers come back together rather than one round trip per window.
 */
#include "conexion_x.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// xcb's replies are malloc'ed.
template <typename T> using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

// Takes ownership of a reply, which is null when the request failed; std::free releases it on
// scope exit.
template <typename T> Respuesta<T> Tomar(T* respuesta)
{
    return Respuesta<T>(respuesta, &std::free);
}

} // namespace

ConexionX::~ConexionX()
{
    if (m_conexion)
        xcb_disconnect(m_conexion);
}

// xcb_connect returns a connection object even when it fails, so the error path still disconnects
// it before clearing the member.
bool ConexionX::Abrir(const QString& pantalla)
{
    int numero = 0;
    m_conexion = xcb_connect(pantalla.toLocal8Bit().constData(), &numero);
    if (xcb_connection_has_error(m_conexion)) {
        xcb_disconnect(m_conexion);
        m_conexion = nullptr;
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conexion));
    // numero is the screen that xcb_connect parsed from the display name; the roots iterator is
    // stepped forward that many times to reach it.
    for (; numero > 0 && it.rem; --numero)
        xcb_screen_next(&it);
    m_pantalla = it.data;
    m_raiz = m_pantalla->root;
    return true;
}

xcb_atom_t ConexionX::Atomo(const char* nombre) const
{
    // only_if_exists is 1, so an unknown name gives XCB_ATOM_NONE instead of creating an atom; a
    // failed reply gives the same.
    auto respuesta = Tomar(xcb_intern_atom_reply(
        m_conexion, xcb_intern_atom(m_conexion, 1, static_cast<uint16_t>(strlen(nombre)), nombre), nullptr));
    return respuesta ? respuesta->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString ConexionX::Titulo(xcb_window_t ventana) const
{
    // Tries the UTF-8 _NET_WM_NAME first, then WM_NAME of any type; the first 8-bit, non-empty
    // value wins, read up to 4096 four-byte units.
    for (const auto& [nombre, tipo] :
        {std::pair{"_NET_WM_NAME", Atomo("UTF8_STRING")}, std::pair{"WM_NAME", xcb_atom_t(XCB_ATOM_ANY)}}) {
        auto valor = Tomar(xcb_get_property_reply(
            m_conexion, xcb_get_property(m_conexion, 0, ventana, Atomo(nombre), tipo, 0, 4096), nullptr));
        if (valor && valor->format == 8 && xcb_get_property_value_length(valor.get()) > 0)
            return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(valor.get())),
                xcb_get_property_value_length(valor.get()));
    }
    return {};
}

QList<xcb_window_t> ConexionX::Buscar(const QRegularExpression& titulo) const
{
    // The whole tree, a level at a time, every question of a level sent before the first answer.
    std::vector<xcb_window_t> todas, nivel{m_raiz};
    // Breadth-first walk: each pass queries every window of one level, then reads the replies. A
    // failed reply adds no children. The root itself never enters todas.
    while (!nivel.empty()) {
        std::vector<xcb_query_tree_cookie_t> arboles;
        for (xcb_window_t v : nivel)
            arboles.push_back(xcb_query_tree(m_conexion, v));
        std::vector<xcb_window_t> siguiente;
        for (auto galleta : arboles) {
            auto arbol = Tomar(xcb_query_tree_reply(m_conexion, galleta, nullptr));
            if (!arbol)
                continue;
            const xcb_window_t* hijas = xcb_query_tree_children(arbol.get());
            siguiente.insert(siguiente.end(), hijas, hijas + xcb_query_tree_children_length(arbol.get()));
        }
        todas.insert(todas.end(), siguiente.begin(), siguiente.end());
        nivel = std::move(siguiente);
    }
    // Only windows that are mapped and viewable and whose title matches are kept, in the order the
    // walk found them.
    std::vector<xcb_get_window_attributes_cookie_t> atributos;
    for (xcb_window_t v : todas)
        atributos.push_back(xcb_get_window_attributes(m_conexion, v));
    QList<xcb_window_t> halladas;
    for (size_t i = 0; i < todas.size(); ++i) {
        auto a = Tomar(xcb_get_window_attributes_reply(m_conexion, atributos[i], nullptr));
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && titulo.match(Titulo(todas[i])).hasMatch())
            halladas << todas[i];
    }
    return halladas;
}

QList<quint32> ConexionX::Numeros(xcb_window_t ventana, const char* nombre) const
{
    auto valor = Tomar(xcb_get_property_reply(
        m_conexion, xcb_get_property(m_conexion, 0, ventana, Atomo(nombre), XCB_ATOM_ANY, 0, 1 << 20), nullptr));
    if (!valor || valor->format != 32)
        return {};
    const auto* datos = static_cast<const quint32*>(xcb_get_property_value(valor.get()));
    // The value length is in bytes, so it is divided by 4 to count 32-bit numbers.
    return QList<quint32>(datos, datos + xcb_get_property_value_length(valor.get()) / 4);
}

xcb_window_t ConexionX::Activa() const
{
    // The first entry of the root's _NET_ACTIVE_WINDOW, or 0 when the property is missing.
    return Numeros(m_raiz, "_NET_ACTIVE_WINDOW").value(0);
}

xcb_window_t ConexionX::Foco() const
{
    auto foco = Tomar(xcb_get_input_focus_reply(m_conexion, xcb_get_input_focus(m_conexion), nullptr));
    xcb_window_t ventana = foco ? foco->focus : xcb_window_t(XCB_WINDOW_NONE);
    // The focus may sit on a window inside the program's own: its top-level one is what counts.
    const xcb_atom_t estado = Atomo("WM_STATE");
    // Climbs through the parents to the first window that carries WM_STATE. A zero-length read
    // fetches only its type. Reaching none, PointerRoot or the root gives 0.
    while (ventana != XCB_WINDOW_NONE && ventana != XCB_INPUT_FOCUS_POINTER_ROOT && ventana != m_raiz) {
        auto tiene = Tomar(xcb_get_property_reply(
            m_conexion, xcb_get_property(m_conexion, 0, ventana, estado, XCB_ATOM_ANY, 0, 0), nullptr));
        if (tiene && tiene->type != XCB_ATOM_NONE)
            return ventana;
        auto arbol = Tomar(xcb_query_tree_reply(m_conexion, xcb_query_tree(m_conexion, ventana), nullptr));
        ventana = arbol ? arbol->parent : xcb_window_t(XCB_WINDOW_NONE);
    }
    return 0;
}

QRect ConexionX::Geometria(xcb_window_t ventana) const
{
    auto geometria = Tomar(xcb_get_geometry_reply(m_conexion, xcb_get_geometry(m_conexion, ventana), nullptr));
    if (!geometria)
        return QRect(-1, -1, -1, -1);
    // The window's origin lies inside its border, so translating (-border, -border) gives the
    // border's outer corner: border 2, inner origin at (100, 50), result (98, 48).
    const int16_t borde = -static_cast<int16_t>(geometria->border_width);
    auto lugar = Tomar(xcb_translate_coordinates_reply(
        m_conexion, xcb_translate_coordinates(m_conexion, ventana, m_raiz, borde, borde), nullptr));
    if (!lugar)
        return QRect(-1, -1, -1, -1);
    return QRect(lugar->dst_x, lugar->dst_y, geometria->width, geometria->height);
}

QSize ConexionX::Tamano() const
{
    return m_pantalla ? QSize(m_pantalla->width_in_pixels, m_pantalla->height_in_pixels) : QSize();
}

QImage ConexionX::Imagen(const QRect& zona) const
{
    // Xvfb's 24-bit screen is held as 32 bits a pixel in the machine's order: QImage's RGB32.
    const QRect dentro = zona & QRect(QPoint(0, 0), Tamano());
    // Only the part of zona on the screen is read; a zone wholly off it, or a screen depth other
    // than 24, gives a null image.
    if (dentro.isEmpty() || m_pantalla->root_depth != 24)
        return {};
    auto imagen = Tomar(xcb_get_image_reply(m_conexion,
        xcb_get_image(m_conexion, XCB_IMAGE_FORMAT_Z_PIXMAP, m_raiz, static_cast<int16_t>(dentro.x()),
            static_cast<int16_t>(dentro.y()), static_cast<uint16_t>(dentro.width()),
            static_cast<uint16_t>(dentro.height()), ~0u),
        nullptr));
    // A reply whose size is not 4 bytes a pixel is refused: a 10×5 zone must bring exactly 200
    // bytes.
    if (!imagen || xcb_get_image_data_length(imagen.get()) != dentro.width() * dentro.height() * 4)
        return {};
    QImage resultado(dentro.size(), QImage::Format_RGB32);
    const auto* pixeles = reinterpret_cast<const quint32*>(xcb_get_image_data(imagen.get()));
    for (int y = 0; y < dentro.height(); ++y) {
        auto* linea = reinterpret_cast<quint32*>(resultado.scanLine(y));
        // The unused top byte is set to 0xff, the opaque alpha that RGB32 expects.
        for (int x = 0; x < dentro.width(); ++x)
            linea[x] = 0xff000000u | pixeles[y * dentro.width() + x];
    }
    return resultado;
}
