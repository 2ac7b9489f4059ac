#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class MsgPuntuacion;
}

namespace apariencia {
class EnPantalla;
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

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void OKButton_Click();

    std::unique_ptr<Ui::MsgPuntuacion> m_ui;
    apariencia::EnPantalla* m_enPantalla = nullptr; // null until the design is applied
};
