#pragma once

#include <QProxyStyle>

// The program's look, chosen by the program itself: no -style option or QT_STYLE_OVERRIDE changes
// it. Qt's Fusion, with the classic pieces the windows' designs ask for:
// - frames with the etched outline broken by the caption, set into the top edge, and nothing
//   painted inside them but the frame's own background;
// - a focus frame that can be seen: dotted, in the text colour of what it surrounds;
// - an option button's whole box as the place it reports and takes clicks in.
class EstiloZumbalandia : public QProxyStyle {
    Q_OBJECT

public:
    EstiloZumbalandia();

    // Makes this style the application's, once; the application framework calls it at start-up.
    static void Usar();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* pintor,
        const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* opcion, SubControl parte,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
        const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
        const QWidget* widget = nullptr) const override;
    QRect subElementRect(
        SubElement elemento, const QStyleOption* opcion, const QWidget* widget = nullptr) const override;
};
