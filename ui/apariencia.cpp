#include "apariencia.h"

#include "apariencia_plataforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcutEvent>
#include <QWidget>

#include <vector>

namespace apariencia {

void FijarPuntos(QWidget* control, double puntos)
{
    QFont fuente = control->font();
    fuente.setPointSizeF(puntos);
    control->setFont(fuente);
}

namespace {

using Pares = std::vector<std::pair<QPalette::ColorRole, QPalette::ColorRole>>;

void CopiarColores(QWidget* control, const Pares& colores)
{
    const QPalette sistema = QApplication::palette();
    QPalette paleta = control->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto& [propio, delSistema] : colores)
            paleta.setColor(grupo, propio, sistema.color(grupo, delSistema));
    // Setting an equal palette again would only announce another change.
    if (paleta != control->palette())
        control->setPalette(paleta);
}

// Copies the colours again whenever the palette changes: a new application palette reaches the
// controls as a change of the palette they inherit.
class SeguidorDeColores : public QObject {
public:
    SeguidorDeColores(QWidget* control, Pares colores)
        : QObject(control)
        , m_colores(std::move(colores))
    {
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::PaletteChange || evento->type() == QEvent::ApplicationPaletteChange)
            CopiarColores(static_cast<QWidget*>(objeto), m_colores);
        return false;
    }

private:
    Pares m_colores;
};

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

void UsarColoresDelSistema(QWidget* control, ColoresDelSistema colores)
{
    Pares pares(colores);
    CopiarColores(control, pares);
    control->installEventFilter(new SeguidorDeColores(control, std::move(pares)));
}

void UsarTextoResaltado(QWidget* control)
{
    UsarColoresDelSistema(control, {{QPalette::WindowText, QPalette::HighlightedText}});
}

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

void FijarTamano(QWidget* ventana, QSize tamano)
{
    ventana->setFixedSize(tamano);
    ventana->installEventFilter(new AlMostrar(ventana, plataforma::NegarRedimensionado));
}

} // namespace apariencia
