#include "principal.h"

#include "accesibilidad.h"
#include "apariencia.h"
#include "apariencia_plataforma.h"
#include "aplicar_diseno.h"
#include "diseno_ventanas.h"
#include "en_pantalla.h"
#include "manejo_errores.h"
#include "msgpuntuacion.h"
#include "ui_principal.h"

#include <QCloseEvent>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>

#include <stdexcept>

Principal::Principal(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Principal>())
    , m_sesion(*this)
{
    m_ui->setupUi(this);
    // A sizable tool window: narrow title bar with only a close button, kept off the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    apariencia::AplicarDiseno(this, diseno::Principal);
    m_enPantalla = new apariencia::EnPantalla(this);

    // Enter presses the button as well, though this is no dialog.
    m_ui->Boton->setAutoDefault(true);
    m_ui->Boton->setFocus();
    m_narrador = new accesibilidad::Narrador(this, m_mostrado, m_ui->Boton);
    errores::Conectar(m_ui->Boton, &QPushButton::clicked, this, &Principal::Boton_Click);
}

Principal::~Principal() = default;

void Principal::Cargar()
{
    if (m_cargada)
        return;
    m_cargada = true;
    Form_Load();
}

void Principal::setVisible(bool visible)
{
    if (visible)
        Cargar();
    QWidget::setVisible(visible);
}

void Principal::closeEvent(QCloseEvent* evento)
{
    // While the rating dialog is up the window takes no input, so it cannot be closed either.
    // X11 holds such a request back by itself; a Wayland compositor's close request, the
    // title bar that Qt draws there, or any other close reaches the window all the same.
    if (m_msgPuntuacion && m_msgPuntuacion->isVisible()) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

void Principal::showEvent(QShowEvent* evento)
{
    // Qt sends the show event before it maps the window, and keeps the properties it finds then:
    // what the window manager must read at the mapping is set now.
    if (!evento->spontaneous()) {
        m_enPantalla->AlMostrar();
        apariencia::plataforma::MarcarSinBarraDeTareas(this);
    }
    QWidget::showEvent(evento);
}

void Principal::changeEvent(QEvent* evento)
{
    // A new colour scheme reaches the window as a change of the palette it inherits (setupUi's
    // own palette comes before the design is applied, and has nothing to follow).
    if (evento->type() == QEvent::PaletteChange && m_enPantalla)
        apariencia::AplicarColoresDelSistema(this, diseno::Principal);
    QWidget::changeEvent(evento);
}

void Principal::Form_Load()
{
    m_sesion.Cargar();
}

void Principal::Boton_Click()
{
    m_sesion.Avanzar();
}

QWidget* Principal::Control(ControlTest control) const
{
    switch (control) {
    case ControlTest::Imagen:
        return m_ui->Imagen;
    case ControlTest::Boton:
        return m_ui->Boton;
    case ControlTest::LbPuntuacion:
        return m_ui->LbPuntuacion;
    case ControlTest::Etiqueta:
        return m_ui->Etiqueta;
    case ControlTest::Option1:
    case ControlTest::Option2:
    case ControlTest::Option3:
        return Opcion(control);
    }
    throw std::invalid_argument("control desconocido");
}

QRadioButton* Principal::Opcion(ControlTest control) const
{
    switch (control) {
    case ControlTest::Option1:
        return m_ui->Option1;
    case ControlTest::Option2:
        return m_ui->Option2;
    case ControlTest::Option3:
        return m_ui->Option3;
    default:
        throw std::invalid_argument("el control no es una opción");
    }
}

void Principal::FijarTexto(ControlTest control, std::string_view texto)
{
    const QString nuevo = QString::fromUtf8(texto);
    switch (control) {
    case ControlTest::Imagen:
        throw std::invalid_argument("la imagen no tiene texto");
    case ControlTest::Boton:
        m_ui->Boton->setText(nuevo);
        break;
    case ControlTest::LbPuntuacion:
        m_ui->LbPuntuacion->setText(nuevo);
        break;
    case ControlTest::Etiqueta:
        m_ui->Etiqueta->setText(nuevo);
        break;
    default:
        Opcion(control)->setText(nuevo);
    }
    m_mostrado.FijarTexto(control, texto);
    m_narrador->Cambio();
}

void Principal::FijarVisible(ControlTest control, bool visible)
{
    Control(control)->setVisible(visible);
    m_mostrado.FijarVisible(control, visible);
    // The picture says nothing to a screen reader.
    if (control != ControlTest::Imagen)
        m_narrador->Cambio();
}

bool Principal::EstaMarcada(ControlTest opcion)
{
    return Opcion(opcion)->isChecked();
}

void Principal::MostrarResultado(std::string_view texto)
{
    if (!m_msgPuntuacion)
        m_msgPuntuacion = new MsgPuntuacion();
    m_msgPuntuacion->FijarTextoResultado(QString::fromUtf8(texto));
    // The closing text first, then the dialog.
    m_narrador->Decir();
    apariencia::PonerEncimaDe(m_msgPuntuacion, this);
    // Modal for the whole program, with no owner; returns once the dialog has unloaded itself.
    m_msgPuntuacion->exec();
    // Back to the main window, so that the keyboard reaches "Salir" again.
    activateWindow();
}

void Principal::CerrarPrincipal()
{
    // Off the screen at once; the window and its session are deleted only once control is
    // back in the event loop, after the running press handler has returned.
    close();
}
