#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class MsgPuntuacion;
}

// The small modal dialog that shows the final rating. Closing it, by its button or its close
// box, unloads it: the dialog deletes itself.
class MsgPuntuacion : public QDialog {
    Q_OBJECT

public:
    explicit MsgPuntuacion(QWidget* parent = nullptr);
    ~MsgPuntuacion() override;

    void FijarTextoResultado(const QString& texto);
    QString TextoResultado() const;

private:
    void OKButton_Click();

    std::unique_ptr<Ui::MsgPuntuacion> m_ui;
};
