#include "principal.h"

#include "apariencia.h"
#include "manejo_errores.h"
#include "msgpuntuacion.h"
#include "ui_principal.h"

#include <QLabel>

#include <stdexcept>

namespace {

QString DesdeUtf8(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

} // namespace

Principal::Principal(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Principal>())
    , m_sesion(*this)
{
    m_ui->setupUi(this);
    // A sizable tool window: narrow title bar with only a close button, kept off the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The design gives the client area's place on the screen, not the frame's.
    setGeometry(222, 169, 591, 394);
    apariencia::QuitarDeLaBarraDeTareas(this);

    // Designer keeps whole point sizes only.
    apariencia::FijarPuntos(m_ui->Boton, 9.75);
    apariencia::FijarPuntos(m_ui->LbPuntuacion, 8.25);
    for (QWidget* control : {static_cast<QWidget*>(m_ui->Option1), static_cast<QWidget*>(m_ui->Option2),
             static_cast<QWidget*>(m_ui->Option3), static_cast<QWidget*>(m_ui->LbPuntuacion)})
        apariencia::UsarTextoResaltado(control);

    // Enter presses the button as well, though this is no dialog.
    m_ui->Boton->setAutoDefault(true);
    m_ui->Boton->setFocus();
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
    FijarTexto(ControlTest::Etiqueta, TextoIntroduccion);
    FijarVisible(ControlTest::Option1, false);
    FijarVisible(ControlTest::Option2, false);
    FijarVisible(ControlTest::Option3, false);
    FijarVisible(ControlTest::LbPuntuacion, false);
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
        return m_ui->Option1;
    case ControlTest::Option2:
        return m_ui->Option2;
    case ControlTest::Option3:
        return m_ui->Option3;
    }
    throw std::invalid_argument("control desconocido");
}

QAbstractButton* Principal::Opcion(ControlTest opcion) const
{
    if (opcion != ControlTest::Option1 && opcion != ControlTest::Option2 && opcion != ControlTest::Option3)
        throw std::invalid_argument("el control no es una opción");
    return static_cast<QAbstractButton*>(Control(opcion));
}

void Principal::FijarTexto(ControlTest control, std::string_view texto)
{
    if (control == ControlTest::Imagen)
        throw std::invalid_argument("la imagen no tiene texto");
    // The labels' text, or the caption of the button and of the options.
    QWidget* destino = Control(control);
    if (auto* etiqueta = qobject_cast<QLabel*>(destino))
        etiqueta->setText(DesdeUtf8(texto));
    else
        static_cast<QAbstractButton*>(destino)->setText(DesdeUtf8(texto));
}

void Principal::FijarVisible(ControlTest control, bool visible)
{
    Control(control)->setVisible(visible);
}

bool Principal::EstaMarcada(ControlTest opcion)
{
    return Opcion(opcion)->isChecked();
}

void Principal::MostrarResultado(std::string_view texto)
{
    if (!m_msgPuntuacion)
        m_msgPuntuacion = new MsgPuntuacion();
    m_msgPuntuacion->FijarTextoResultado(DesdeUtf8(texto));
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
