/*
 * Chooses readable colours for controls that take their text colours from the application palette.
 * Contraste and Legible compute a contrast ratio and replace a colour that falls short with black
 * or white. Seguir copies the colours once through Copiar, then installs a Seguidor that repeats
 * the copy on every palette change.
 */
#include "colores_sistema.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace colores {

// Ratio of the two relative luminances, each plus 0.05, lighter over darker: from 1 for equal
// colours to 21 for black against white, since (1 + 0.05) / (0 + 0.05) = 21.
double Contraste(const QColor& a, const QColor& b)
{
    auto luminancia = [](const QColor& c) {
        // Turns a gamma-encoded sRGB channel in 0..1 into linear light before the weighted sum.
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Legible(const QColor& color, const QColor& fondo, double minimo)
{
    if (Contraste(color, fondo) >= minimo)
        return color;
    const QColor blanco(Qt::white), negro(Qt::black);
    // On a dark background white wins; on a light one black wins.
    return Contraste(blanco, fondo) >= Contraste(negro, fondo) ? blanco : negro;
}

namespace {

constexpr double ContrasteTexto = 4.5;
constexpr double ContrasteGrafico = 3.0;

// The control's colours from the application's palette, over its own background (the design's).
void Copiar(QWidget* control, bool opcion)
{
    const QPalette sistema = QApplication::palette();
    QPalette paleta = control->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Each colour is measured against the control's own Window colour, not the system's.
        const QColor fondo = paleta.color(grupo, QPalette::Window);
        paleta.setColor(grupo, QPalette::WindowText,
            Legible(sistema.color(grupo, QPalette::HighlightedText), fondo, ContrasteTexto));
        if (!opcion)
            continue;
        // For an option, Base is the indicator circle, and it need only reach the graphics
        // threshold.
        const QColor circulo = Legible(sistema.color(grupo, QPalette::Base), fondo, ContrasteGrafico);
        paleta.setColor(grupo, QPalette::Base, circulo);
        // The mark is measured against the circle just chosen, not against the window background.
        paleta.setColor(
            grupo, QPalette::Text, Legible(sistema.color(grupo, QPalette::Text), circulo, ContrasteGrafico));
    }
    // Setting an equal palette again would only announce another change.
    if (paleta != control->palette())
        control->setPalette(paleta);
}

// Copies the colours again whenever the palette changes: a new application palette reaches the
// controls as a change of the palette they inherit.
class Seguidor : public QObject {
public:
    // Parented to the control, so it is deleted along with it.
    Seguidor(QWidget* control, bool opcion)
        : QObject(control)
        , m_opcion(opcion)
    {
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Copiar's own setPalette raises another PaletteChange, but that pass computes the same
        // palette and stops at the equality check. The cast holds because Seguir installs the
        // filter only on the control it was given.
        if (evento->type() == QEvent::PaletteChange || evento->type() == QEvent::ApplicationPaletteChange)
            Copiar(static_cast<QWidget*>(objeto), m_opcion);
        // The event is never consumed, so the widget still handles it.
        return false;
    }

private:
    bool m_opcion;
};

void Seguir(QWidget* control, bool opcion)
{
    Copiar(control, opcion);
    control->installEventFilter(new Seguidor(control, opcion));
}

} // namespace

void UsarTextoResaltado(QWidget* control)
{
    Seguir(control, false);
}

void UsarColoresDeOpcion(QWidget* opcion)
{
    Seguir(opcion, true);
}

} // namespace colores
