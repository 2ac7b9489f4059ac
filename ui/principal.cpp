#include "principal.h"

#include "accesibilidad.h"
#include "apariencia.h"
#include "aplicar_diseno.h"
#include "diseno_ventanas.h"
#include "en_pantalla.h"
#include "manejo_errores.h"
#include "msgpuntuacion.h"
#include "principal_comun.h"
#include "ui_principal.h"

#include <QLabel>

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
    apariencia::QuitarDeLaBarraDeTareas(this);
    apariencia::MantenerEnPantalla(this);

    // Enter presses the button as well, though this is no dialog.
    m_ui->Boton->setAutoDefault(true);
    m_ui->Boton->setFocus();
    apariencia::PulsarAlInstante(m_ui->Boton);
    m_narrador = new accesibilidad::Narrador(
        this, {m_ui->Etiqueta, {m_ui->Option1, m_ui->Option2, m_ui->Option3}, m_ui->LbPuntuacion, m_ui->Boton});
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

void Principal::Form_Load()
{
    ventanas::CargarPantallaInicial(*this);
}

void Principal::Boton_Click()
{
    m_sesion.Avanzar();
}

QWidget* Principal::Control(ControlTest control) const
{
    return apariencia::ControlDelDiseno(this, ventanas::NombreControl(control));
}

void Principal::FijarTexto(ControlTest control, std::string_view texto)
{
    ventanas::ComprobarConTexto(control);
    // The labels' text, or the caption of the button and of the options.
    QWidget* destino = Control(control);
    if (auto* etiqueta = qobject_cast<QLabel*>(destino))
        etiqueta->setText(QString::fromUtf8(texto));
    else
        static_cast<QAbstractButton*>(destino)->setText(QString::fromUtf8(texto));
    m_narrador->Cambio();
}

void Principal::FijarVisible(ControlTest control, bool visible)
{
    Control(control)->setVisible(visible);
    // The picture says nothing to a screen reader.
    if (control != ControlTest::Imagen)
        m_narrador->Cambio();
}

bool Principal::EstaMarcada(ControlTest opcion)
{
    ventanas::ComprobarOpcion(opcion);
    return static_cast<QAbstractButton*>(Control(opcion))->isChecked();
}

void Principal::MostrarResultado(std::string_view texto)
{
    if (!m_msgPuntuacion)
        m_msgPuntuacion = new MsgPuntuacion();
    m_msgPuntuacion->FijarTextoResultado(QString::fromUtf8(texto));
    // The closing text first, then the dialog.
    m_narrador->Decir();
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
