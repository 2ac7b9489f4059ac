/*
 * Places a top-level window whole on a screen in two passes from one remembered geometry.
 * AlMostrar guesses the frame from the style's title bar height and starts watching the native
 * window. Its first exposure then places it again using the real frame margins.
 */
#include "en_pantalla.h"

#include "lugar_en_pantalla.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace apariencia {

namespace {

diseno::Rect Rect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

EnPantalla::EnPantalla(QWidget* ventana)
    : QObject(ventana)
    , m_ventana(ventana)
{
}

void EnPantalla::AlMostrar()
{
    m_lugar = m_ventana->geometry();
    const int alto = m_ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_ventana);
    Colocar(QMargins(4, alto + 4, 4, 4));
    m_ajustada = false;
    if (QWindow* ventana = m_ventana->windowHandle(); ventana && ventana != m_observada) {
        ventana->installEventFilter(this);
        m_observada = ventana;
    }
}

bool EnPantalla::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only the first exposure after each show adjusts; returning false lets the window handle the
    // event as usual.
    if (objeto == m_observada && evento->type() == QEvent::Expose && !m_ajustada && m_observada->isExposed()) {
        m_ajustada = true;
        Colocar(m_observada->frameMargins());
    }
    return false;
}

// Places the window from the place it was given, so that the real frame undoes whatever the
// estimate moved too far.
void EnPantalla::Colocar(const QMargins& margenes)
{
    std::vector<diseno::Rect> areas;
    for (const QScreen* pantalla : QGuiApplication::screens())
        areas.push_back(Rect(pantalla->availableGeometry()));
    const QRect marco = m_lugar.marginsAdded(margenes);
    const diseno::Rect lugar = diseno::LugarEnPantalla(Rect(marco), areas);
    // The client rect moves by as much as the frame did: client x 100 with left margin 4 gives a
    // frame at 96, and a frame placed at 76 gives 100 + (76 - 96) = 80.
    const QRect destino = m_lugar.translated(lugar.x - marco.x(), lugar.y - marco.y());
    if (destino != m_ventana->geometry())
        m_ventana->setGeometry(destino);
}

} // namespace apariencia
