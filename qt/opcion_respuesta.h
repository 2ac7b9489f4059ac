#pragma once

#include <QRadioButton>

// An option button whose caption wraps within the button's box, as the answers are long and the
// boxes fixed. The circular selector sits at the left, vertically centred, like the caption.
// The options of one frame are one stop for Tab, entered at the selected one, as option buttons
// in a group are everywhere; the arrow keys then move focus and selection together.
class OpcionRespuesta : public QRadioButton {
    Q_OBJECT

public:
    explicit OpcionRespuesta(QWidget* parent = nullptr);

    // Where the caption is drawn; text beyond its bottom edge is cut off.
    QRect RectanguloTexto() const;
    static constexpr int FlagsTexto = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // Makes this option its group's only Tab stop.
    void SerParadaDelGrupo();
};
