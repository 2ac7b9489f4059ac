#include "principal.h"

#include "accesibilidad.h"
#include "apariencia.h"
#include "estilo.h"
#include "imagenes.h"
#include "manejo_errores.h"
#include "msgpuntuacion.h"
#include "ui_principal.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QResource>

#include <stdexcept>

namespace {

QString DesdeUtf8(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The bytes of a file compiled into the program.
QByteArray Recurso(const QString& ruta)
{
    const QResource recurso(ruta);
    return recurso.uncompressedData();
}

} // namespace

Principal::Principal(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Principal>())
    , m_sesion(*this)
{
    EstiloZumbalandia::Usar();
    m_ui->setupUi(this);
    // The picture and the window icon are decoded here rather than named in the design: named
    // there, they would be read through Qt's image-format plugins, found and loaded at start-up.
    m_ui->Imagen->setPixmap(QPixmap::fromImage(imagenes::LeerGif(Recurso(QStringLiteral(":/recursos/imagen.gif")))));
    QIcon icono;
    for (const QImage& imagen : imagenes::LeerIco(Recurso(QStringLiteral(":/recursos/principal.ico"))))
        icono.addPixmap(QPixmap::fromImage(imagen));
    setWindowIcon(icono);
    // A sizable tool window: narrow title bar with only a close button, kept off the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The design gives the client area's place on the screen, not the frame's.
    setGeometry(222, 169, 591, 394);
    apariencia::QuitarDeLaBarraDeTareas(this);

    // Designer keeps whole point sizes only.
    apariencia::FijarPuntos(m_ui->Boton, 9.75);
    apariencia::FijarPuntos(m_ui->LbPuntuacion, 8.25);
    apariencia::UsarTextoResaltado(m_ui->LbPuntuacion);
    // The answers' captions in highlighted text; their selectors as option buttons are drawn
    // everywhere (a dark dot on white), not in the light yellow of the frame's caption.
    for (QWidget* opcion : {m_ui->Option1, m_ui->Option2, m_ui->Option3})
        apariencia::UsarColoresDelSistema(opcion,
            {{QPalette::WindowText, QPalette::HighlightedText}, {QPalette::Text, QPalette::Text},
                {QPalette::Base, QPalette::Base}});

    // Enter presses the button as well, though this is no dialog.
    m_ui->Boton->setAutoDefault(true);
    m_ui->Boton->setFocus();
    apariencia::PulsarAlInstante(m_ui->Boton);
    m_narrador = new Narrador(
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
    return Opcion(opcion)->isChecked();
}

void Principal::MostrarResultado(std::string_view texto)
{
    if (!m_msgPuntuacion)
        m_msgPuntuacion = new MsgPuntuacion();
    m_msgPuntuacion->FijarTextoResultado(DesdeUtf8(texto));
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
