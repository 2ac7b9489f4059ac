#include "estilo.h"

#include "opcion_respuesta.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace {

// Where a frame's caption sits: in the top edge, a few pixels in from the left, with a blank's
// room either side so the outline stops short of the text.
QRect RectanguloTitulo(const QStyleOptionGroupBox& caja)
{
    if (caja.text.isEmpty())
        return {};
    const int margen = 8;
    const QSize texto = caja.fontMetrics.size(Qt::TextShowMnemonic, caja.text);
    return QRect(caja.rect.left() + margen, caja.rect.top(), texto.width(), texto.height());
}

// The etched outline runs through the middle of the caption's line.
QRect RectanguloContorno(const QStyleOptionGroupBox& caja)
{
    const int arriba = caja.text.isEmpty() ? 0 : caja.fontMetrics.height() / 2;
    return caja.rect.adjusted(0, arriba, 0, 0);
}

} // namespace

EstiloZumbalandia::EstiloZumbalandia()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("zumbalandia"));
}

void EstiloZumbalandia::Usar()
{
    if (!qobject_cast<EstiloZumbalandia*>(QApplication::style()))
        QApplication::setStyle(new EstiloZumbalandia);
}

void EstiloZumbalandia::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* opcion, QPainter* pintor, const QWidget* widget) const
{
    const auto* caja = qstyleoption_cast<const QStyleOptionGroupBox*>(opcion);
    if (control != CC_GroupBox || !caja) {
        QProxyStyle::drawComplexControl(control, opcion, pintor, widget);
        return;
    }
    pintor->save();
    const QRect titulo = RectanguloTitulo(*caja);
    if (!titulo.isEmpty())
        pintor->setClipRegion(QRegion(caja->rect).subtracted(titulo.adjusted(-2, 0, 2, 0)));
    // Etched: a dark line with a light one inside it, as a sunken box one pixel wide.
    qDrawShadeRect(pintor, RectanguloContorno(*caja), caja->palette, true, 1, 0);
    pintor->setClipping(false);
    if (!titulo.isEmpty()) {
        const QColor color = caja->textColor.isValid() ? caja->textColor : caja->palette.color(QPalette::Text);
        pintor->setPen(color);
        pintor->drawText(titulo, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caja->text);
    }
    pintor->restore();
}

QRect EstiloZumbalandia::subControlRect(
    ComplexControl control, const QStyleOptionComplex* opcion, SubControl parte, const QWidget* widget) const
{
    const auto* caja = qstyleoption_cast<const QStyleOptionGroupBox*>(opcion);
    if (control != CC_GroupBox || !caja)
        return QProxyStyle::subControlRect(control, opcion, parte, widget);
    switch (parte) {
    case SC_GroupBoxLabel:
        return RectanguloTitulo(*caja);
    case SC_GroupBoxFrame:
        return RectanguloContorno(*caja);
    case SC_GroupBoxContents: {
        const QRect contorno = RectanguloContorno(*caja);
        return contorno.adjusted(2, qMax(2, caja->fontMetrics.height() - contorno.top() + caja->rect.top()), -2, -2);
    }
    default:
        return {};
    }
}

void EstiloZumbalandia::drawControl(
    ControlElement elemento, const QStyleOption* opcion, QPainter* pintor, const QWidget* widget) const
{
    QProxyStyle::drawControl(elemento, opcion, pintor, widget);
    // Fusion marks a focused button only by a faint tint of its outline.
    if (elemento == CE_PushButton && (opcion->state & State_HasFocus)) {
        QStyleOptionFocusRect foco;
        foco.QStyleOption::operator=(*opcion);
        // Inside the face, clear of its bevel, as classic buttons show it.
        foco.rect = opcion->rect.adjusted(3, 3, -3, -3);
        drawPrimitive(PE_FrameFocusRect, &foco, pintor, widget);
    }
}

void EstiloZumbalandia::drawPrimitive(
    PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor, const QWidget* widget) const
{
    if (elemento != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(elemento, opcion, pintor, widget);
        return;
    }
    // On a control drawn over the window's background (an answer on dark blue) in the window's
    // text colour, on a button's face in the button's.
    const auto* foco = qstyleoption_cast<const QStyleOptionFocusRect*>(opcion);
    const bool sobreFondo = foco && foco->backgroundColor.isValid();
    pintor->save();
    pintor->setPen(
        QPen(opcion->palette.color(sobreFondo ? QPalette::WindowText : QPalette::ButtonText), 1, Qt::DotLine));
    pintor->setBrush(Qt::NoBrush);
    pintor->drawRect(opcion->rect.adjusted(0, 0, -1, -1));
    pintor->restore();
}

QRect EstiloZumbalandia::subElementRect(SubElement elemento, const QStyleOption* opcion, const QWidget* widget) const
{
    // An answer's caption wraps over its whole box, and the whole box is the option.
    if (elemento == SE_RadioButtonClickRect && qobject_cast<const OpcionRespuesta*>(widget))
        return opcion->rect;
    return QProxyStyle::subElementRect(elemento, opcion, widget);
}
