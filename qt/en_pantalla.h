#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;
class QWindow;

namespace apariencia {

// Keeps a top-level window whole on its screen: it opens at the place it was given wherever it
// fits, frame and title bar included; where it does not (a small screen, a large scale factor), it
// is moved the least that brings it whole into a screen's available area (design/'s rule).
// The window calls AlMostrar from its own showEvent. Before the window is mapped its frame is
// unknown: the style's title bar height stands in for it, and the real frame corrects the place
// when the window is first exposed (an event of Qt's own window object, watched here).
class EnPantalla : public QObject {
public:
    explicit EnPantalla(QWidget* ventana);

    void AlMostrar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Colocar(const QMargins& margenes);

    QWidget* m_ventana;
    QRect m_lugar;
    QWindow* m_observada = nullptr;
    bool m_ajustada = false;
};

} // namespace apariencia
