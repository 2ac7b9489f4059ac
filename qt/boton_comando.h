#pragma once

#include <QPushButton>

// A window's command button (the designs promote their push buttons to it). Its access key
// presses it at once: Qt would show it pressed for a moment first, and keys typed in that moment
// would act before the press.
class BotonComando : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* evento) override;
};
