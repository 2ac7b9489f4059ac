#include "msgpuntuacion.h"

#include "apariencia.h"
#include "aplicar_diseno.h"
#include "diseno_ventanas.h"
#include "en_pantalla.h"
#include "manejo_errores.h"
#include "ui_msgpuntuacion.h"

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
    apariencia::FijarTamano(this, size());
    apariencia::QuitarDeLaBarraDeTareas(this);
    apariencia::MantenerEnPantalla(this);

    m_ui->OKButton->setFocus();
    apariencia::PulsarAlInstante(m_ui->OKButton);
    errores::Conectar(m_ui->OKButton, &QPushButton::clicked, this, &MsgPuntuacion::OKButton_Click);
}

MsgPuntuacion::~MsgPuntuacion() = default;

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
