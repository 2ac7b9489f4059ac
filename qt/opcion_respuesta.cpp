#include "opcion_respuesta.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

OpcionRespuesta::OpcionRespuesta(QWidget* parent)
    : QRadioButton(parent)
{
    // Painted like the frame around it, not like a push button.
    setBackgroundRole(QPalette::Window);
    connect(this, &QAbstractButton::toggled, this, [this](bool marcada) {
        if (marcada)
            SerParadaDelGrupo();
    });
}

bool OpcionRespuesta::event(QEvent* event)
{
    // The design selects an option before its siblings exist: by the time the window is
    // polished for showing, they all do.
    if (event->type() == QEvent::Polish && isChecked())
        SerParadaDelGrupo();
    return QRadioButton::event(event);
}

void OpcionRespuesta::SerParadaDelGrupo()
{
    if (!parentWidget())
        return;
    for (auto* opcion : parentWidget()->findChildren<OpcionRespuesta*>(Qt::FindDirectChildrenOnly)) {
        const Qt::FocusPolicy politica = opcion->focusPolicy();
        opcion->setFocusPolicy(
            opcion == this ? Qt::FocusPolicy(politica | Qt::TabFocus) : Qt::FocusPolicy(politica & ~Qt::TabFocus));
    }
}

QRect OpcionRespuesta::RectanguloTexto() const
{
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QRect contenido = style()->subElementRect(QStyle::SE_RadioButtonContents, &opcion, this);
    return QRect(contenido.left(), 0, width() - contenido.left(), height());
}

QSize OpcionRespuesta::sizeHint() const
{
    // The design fixes the size; a hint from the single-line caption would mislead layouts.
    return size();
}

void OpcionRespuesta::paintEvent(QPaintEvent*)
{
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);

    // The selector alone, centred vertically in the box.
    QStyleOptionButton selector = opcion;
    selector.text.clear();
    const QRect indicador = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opcion, this);
    selector.rect = QRect(indicador.left(), (height() - indicador.height()) / 2, indicador.width(), indicador.height());
    pintor.drawPrimitive(QStyle::PE_IndicatorRadioButton, selector);

    const QRect texto = RectanguloTexto();
    pintor.drawItemText(texto, FlagsTexto, opcion.palette, isEnabled(), text(), QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = fontMetrics().boundingRect(texto, FlagsTexto, text()).adjusted(-1, 0, 1, 0) & rect();
        foco.backgroundColor = palette().color(QPalette::Window);
        pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}

bool OpcionRespuesta::hitButton(const QPoint& pos) const
{
    // Like the platform's option buttons, the whole box takes the click.
    return rect().contains(pos);
}
