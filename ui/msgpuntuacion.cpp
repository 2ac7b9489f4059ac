#include "msgpuntuacion.h"

#include "apariencia.h"
#include "estilo.h"
#include "manejo_errores.h"
#include "ui_msgpuntuacion.h"

MsgPuntuacion::MsgPuntuacion(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MsgPuntuacion>())
{
    EstiloZumbalandia::Usar();
    m_ui->setupUi(this);
    // A fixed dialog: title and close button only, no icon, kept off the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(308, 278, 402, 213);
    apariencia::FijarTamano(this, QSize(402, 213));
    apariencia::QuitarDeLaBarraDeTareas(this);

    // Designer keeps whole point sizes only.
    apariencia::FijarPuntos(m_ui->LbPuntuac, 8.25);
    apariencia::FijarPuntos(m_ui->OKButton, 8.25);
    apariencia::UsarTextoResaltado(m_ui->LbPuntuac);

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
