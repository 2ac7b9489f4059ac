/*
 * Sets a control's palette from the application's, one colour group at a time: highlighted text
 * becomes its text, and for option buttons the base and text colours also colour the circle and
 * dot. Each colour passes the shared contrast rule against what it is drawn on, starting from the
 * control's own Window colour.
 */
#include "colores_sistema.h"

#include "contraste.h"

#include <QApplication>
#include <QWidget>

namespace colores {

namespace {

contraste::Rgb Rgb(const QColor& c)
{
    return {
        static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

// The shared rule (contraste.h) on Qt's colours.
QColor Legible(const QColor& color, const QColor& fondo, double minimo)
{
    const contraste::Rgb legible = contraste::Legible(Rgb(color), Rgb(fondo), minimo);
    // An unchanged colour is returned as given, so its alpha and colour spec survive; only a
    // replaced one is rebuilt from 8-bit RGB.
    return legible == Rgb(color) ? color : QColor(legible.r, legible.g, legible.b);
}

constexpr double ContrasteTexto = contraste::MinimoTexto;
constexpr double ContrasteGrafico = contraste::MinimoGrafico;

// The control's colours from the application's palette, over its own background (the design's).
void Copiar(QWidget* control, bool opcion)
{
    const QPalette sistema = QApplication::palette();
    QPalette paleta = control->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor fondo = paleta.color(grupo, QPalette::Window);
        paleta.setColor(grupo, QPalette::WindowText,
            Legible(sistema.color(grupo, QPalette::HighlightedText), fondo, ContrasteTexto));
        if (!opcion)
            continue;
        // The dot is then measured against this adjusted circle, not against the scheme's base, so
        // the two stay readable as a pair.
        const QColor circulo = Legible(sistema.color(grupo, QPalette::Base), fondo, ContrasteGrafico);
        paleta.setColor(grupo, QPalette::Base, circulo);
        paleta.setColor(
            grupo, QPalette::Text, Legible(sistema.color(grupo, QPalette::Text), circulo, ContrasteGrafico));
    }
    // Setting an equal palette again would only announce another change.
    if (paleta != control->palette())
        control->setPalette(paleta);
}

} // namespace

void UsarTextoResaltado(QWidget* control)
{
    Copiar(control, false);
}

void UsarColoresDeOpcion(QWidget* opcion)
{
    Copiar(opcion, true);
}

} // namespace colores
