#include "apariencia.h"

#include "apariencia_plataforma.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QShortcutEvent>
#include <QWidget>
#include <QWindow>

namespace apariencia {

void FijarPuntos(QWidget* control, double puntos)
{
    QFont fuente = control->font();
    fuente.setPointSizeF(puntos);
    control->setFont(fuente);
}

namespace {

// Turns the access key's animated click into a plain one.
class PulsacionInmediata : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(evento)->isAmbiguous())
            return false;
        static_cast<QAbstractButton*>(objeto)->click();
        return true;
    }
};

} // namespace

void PulsarAlInstante(QAbstractButton* boton)
{
    boton->installEventFilter(new PulsacionInmediata(boton));
}

namespace {

// Qt sends the show event before it maps the window, and keeps the properties it finds then:
// what the window manager must read at the mapping is set on the window at that moment.
class AlMostrar : public QObject {
public:
    AlMostrar(QWidget* ventana, void (*accion)(QWidget*))
        : QObject(ventana)
        , m_accion(accion)
    {
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && !evento->spontaneous())
            m_accion(static_cast<QWidget*>(objeto));
        return false;
    }

private:
    void (*m_accion)(QWidget*);
};

} // namespace

void QuitarDeLaBarraDeTareas(QWidget* ventana)
{
    ventana->installEventFilter(new AlMostrar(ventana, plataforma::MarcarSinBarraDeTareas));
}

void PonerEncimaDe(QWidget* dialogo, QWidget* ventana)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    dialogo->winId();
    ventana->winId();
    dialogo->windowHandle()->setTransientParent(ventana->windowHandle());
}

void FijarTamano(QWidget* ventana, QSize tamano)
{
    ventana->setFixedSize(tamano);
    ventana->installEventFilter(new AlMostrar(ventana, plataforma::NegarRedimensionado));
}

} // namespace apariencia
