#include "en_pantalla.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace apariencia {

namespace {

// How far the frame must move along one axis to lie within [inicio, fin] (both inclusive); the
// start wins where it cannot, so that the title bar and the left edge stay on screen.
int Desplazamiento(int desde, int hasta, int inicio, int fin)
{
    int desplazamiento = 0;
    if (hasta > fin)
        desplazamiento = fin - hasta;
    if (desde + desplazamiento < inicio)
        desplazamiento = inicio - desde;
    return desplazamiento;
}

// Before the window is mapped its frame is unknown: the style's title bar height stands in for
// it, and the real frame corrects the place once the window is on screen.
class EnPantalla : public QObject {
public:
    explicit EnPantalla(QWidget* ventana)
        : QObject(ventana)
        , m_ventana(ventana)
    {
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == m_ventana && evento->type() == QEvent::Show && !evento->spontaneous()) {
            m_lugar = m_ventana->geometry();
            const int alto = m_ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_ventana);
            Colocar(QMargins(4, alto + 4, 4, 4));
            m_ajustada = false;
            if (QWindow* ventana = m_ventana->windowHandle(); ventana && ventana != m_observada) {
                ventana->installEventFilter(this);
                m_observada = ventana;
            }
        } else if (objeto == m_observada && evento->type() == QEvent::Expose && !m_ajustada
            && m_observada->isExposed()) {
            m_ajustada = true;
            Colocar(m_observada->frameMargins());
        }
        return false;
    }

private:
    // Places the window from the place it was given, so that the real frame undoes whatever the
    // estimate moved too far.
    void Colocar(const QMargins& margenes)
    {
        const QRect& cliente = m_lugar;
        QScreen* pantalla = QGuiApplication::screenAt(cliente.center());
        if (!pantalla)
            pantalla = m_ventana->screen();
        if (!pantalla)
            return;
        const QRect disponible = pantalla->availableGeometry();
        const QRect marco = cliente.marginsAdded(margenes);
        const QPoint desplazamiento(Desplazamiento(marco.left(), marco.right(), disponible.left(), disponible.right()),
            Desplazamiento(marco.top(), marco.bottom(), disponible.top(), disponible.bottom()));
        const QRect destino = cliente.translated(desplazamiento);
        if (destino != m_ventana->geometry())
            m_ventana->setGeometry(destino);
    }

    QWidget* m_ventana;
    QRect m_lugar;
    QWindow* m_observada = nullptr;
    bool m_ajustada = false;
};

} // namespace

void MantenerEnPantalla(QWidget* ventana)
{
    ventana->installEventFilter(new EnPantalla(ventana));
}

} // namespace apariencia
