#include "msgpuntuacion.h"

#include "apariencia_plataforma.h"
#include "aplicar_diseno.h"
#include "diseno_ventanas.h"
#include "en_pantalla.h"
#include "manejo_errores.h"
#include "ui_msgpuntuacion.h"

#include <QShowEvent>

MsgPuntuacion::MsgPuntuacion(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MsgPuntuacion>())
{
    m_ui->setupUi(this);
    // A fixed dialog: title and close button only, no icon, kept off the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    apariencia::AplicarDiseno(this, diseno::MsgPuntuacion);
    setFixedSize(size());
    m_enPantalla = new apariencia::EnPantalla(this);

    m_ui->OKButton->setFocus();
    errores::Conectar(m_ui->OKButton, &QPushButton::clicked, this, &MsgPuntuacion::OKButton_Click);
}

MsgPuntuacion::~MsgPuntuacion() = default;

void MsgPuntuacion::showEvent(QShowEvent* evento)
{
    // Before the mapping, as for the main window; the window manager offers no resizing either.
    if (!evento->spontaneous()) {
        m_enPantalla->AlMostrar();
        apariencia::plataforma::MarcarSinBarraDeTareas(this);
        apariencia::plataforma::NegarRedimensionado(this);
    }
    QDialog::showEvent(evento);
}

void MsgPuntuacion::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::PaletteChange && m_enPantalla)
        apariencia::AplicarColoresDelSistema(this, diseno::MsgPuntuacion);
    QDialog::changeEvent(evento);
}

void MsgPuntuacion::FijarTextoResultado(const QString& texto)
{
    m_ui->LbPuntuac->setText(texto);
    // A screen reader reads a dialog's description with its title when the dialog opens.
    setAccessibleDescription(texto);
}

QString MsgPuntuacion::TextoResultado() const
{
    return m_ui->LbPuntuac->text();
}

void MsgPuntuacion::OKButton_Click()
{
    close();
}
