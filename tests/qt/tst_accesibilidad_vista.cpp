#include "tst_accesibilidad.h"

#include "contraste_qt.h"

#include <QStyleOptionButton>

#include <cmath>

using namespace ayuda;

namespace {

// The greatest contrast between what a control shows with the focus and without it, over the
// pixels that the focus changes.
double ContrasteDelFoco(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    const QImage conFoco = control->grab().toImage();
    control->clearFocus();
    const QImage sinFoco = control->grab().toImage();
    double mayor = 1;
    for (int y = 0; y < conFoco.height(); ++y)
        for (int x = 0; x < conFoco.width(); ++x)
            mayor = std::max(mayor, Contraste(conFoco.pixelColor(x, y), sinFoco.pixelColor(x, y)));
    return mayor;
}

} // namespace

// The dot of the selected answer stands out from its white selector; an unselected one has none.
void TestAccesibilidad::seVeLaSeleccion()
{
    Empezar();
    for (int n = 1; n <= 2; ++n) {
        QWidget* opcion = Opcion(n);
        const QImage imagen = opcion->grab().toImage();
        QStyleOptionButton estilo;
        estilo.initFrom(opcion);
        const QRect selector = opcion->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &estilo, opcion);
        const QPoint centro(selector.center().x(), opcion->height() / 2);
        const QColor fondo = opcion->palette().color(QPalette::Base);
        const double contraste = Contraste(imagen.pixelColor(centro), fondo);
        if (n == 1)
            QVERIFY2(contraste >= 4.5, qPrintable(QString::number(contraste)));
        else
            QVERIFY2(contraste < 1.5, qPrintable(QString::number(contraste)));
    }
}

// The focus can be seen on an answer (over dark blue) and on the button (over its face).
void TestAccesibilidad::seVeElFoco()
{
    Empezar();
    for (QWidget* control : {Opcion(1), Control(m_principal, "Boton")}) {
        const double contraste = ContrasteDelFoco(control);
        QVERIFY2(contraste >= 3, qPrintable(control->objectName() + ": " + QString::number(contraste)));
    }
}
