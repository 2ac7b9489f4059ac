#pragma once

#include "mostrado.h"
#include "msgpuntuacion.h"
#include "sesion.h"

#include <QPointer>
#include <QWidget>

class QRadioButton;

#include <memory>
#include <string_view>

namespace Ui {
class Principal;
}

namespace accesibilidad {
class Narrador;
}

namespace apariencia {
class EnPantalla;
}

// The main window: the introduction, the forty questions, the running score and the one button
// that drives the test. It owns the test's session and is the window that the session drives.
// Closing it unloads it: the window deletes itself, and its session with it.
class Principal : public QWidget, public VentanaTest {
    Q_OBJECT

public:
    explicit Principal(QWidget* parent = nullptr);
    ~Principal() override;

    // Loads the window: runs Form_Load once. Showing the window loads it first if need be.
    void Cargar();
    bool Cargada() const { return m_cargada; }

    const SesionTest& Sesion() const { return m_sesion; }
    // The result dialog while it is loaded, otherwise null.
    MsgPuntuacion* Resultado() const { return m_msgPuntuacion; }
    // What the window tells a screen reader, and the record of what it shows that it is told from.
    const accesibilidad::Narrador& Narracion() const { return *m_narrador; }
    const Mostrado& LoMostrado() const { return m_mostrado; }

    void FijarTexto(ControlTest control, std::string_view texto) override;
    void FijarVisible(ControlTest control, bool visible) override;
    bool EstaMarcada(ControlTest opcion) override;
    void MostrarResultado(std::string_view texto) override;
    void CerrarPrincipal() override;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Form_Load();
    void Boton_Click();

    QWidget* Control(ControlTest control) const;
    QRadioButton* Opcion(ControlTest control) const;

    std::unique_ptr<Ui::Principal> m_ui;
    SesionTest m_sesion;
    Mostrado m_mostrado;
    QPointer<MsgPuntuacion> m_msgPuntuacion;
    accesibilidad::Narrador* m_narrador;
    apariencia::EnPantalla* m_enPantalla = nullptr; // null until the design is applied
    bool m_cargada = false;
};
