#include "accesibilidad.h"

#include "anuncio.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <array>

namespace accesibilidad {

namespace {

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto)
{
    if (!objeto || !objeto->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(objeto);
    if (clase == QLatin1String("Principal"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (clase == QLatin1String("accesibilidad::Aviso"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void Instalar()
{
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    Q_UNUSED(instalada);
}

Aviso::Aviso(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Aviso"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Aviso::Anunciar(const QString& texto)
{
    setAccessibleName(texto);
    hide();
    show();
}

Narrador::Narrador(QWidget* ventana, const Controles& controles)
    : QObject(ventana)
    , m_ventana(ventana)
    , m_controles(controles)
    , m_aviso(new Aviso(ventana))
{
    accesibilidad::Instalar();
}

void Narrador::Cambio()
{
    if (!m_ventana->isVisible()) {
        // The start screen: its text goes with the button that has the focus.
        m_controles.boton->setAccessibleDescription(m_controles.texto->text());
        return;
    }
    if (m_pendiente)
        return;
    m_pendiente = true;
    QMetaObject::invokeMethod(this, &Narrador::Decir, Qt::QueuedConnection);
}

void Narrador::Decir()
{
    if (!m_pendiente)
        return;
    m_pendiente = false;
    // Closed meanwhile: nothing on show to tell about.
    if (!m_ventana->isVisible())
        return;
    // The start screen is behind: the button no longer leads into the introduction.
    m_controles.boton->setAccessibleDescription(QString());

    // What is said, and in what order, is the rule that every front end shares (design/anuncio.h);
    // the dialog's part is Orca's own reading of the dialog as it takes the focus.
    std::array<QByteArray, 3> opciones;
    anuncio::Ventana vista;
    const QByteArray texto = m_controles.texto->text().toUtf8();
    vista.texto = std::string_view(texto.constData(), texto.size());
    for (qsizetype i = 0; i < m_controles.opciones.size() && i < 3; ++i) {
        opciones[i] = m_controles.opciones[i]->text().toUtf8();
        vista.opciones[i] = std::string_view(opciones[i].constData(), opciones[i].size());
        vista.opcionesVisibles[i] = m_controles.opciones[i]->isVisibleTo(m_ventana);
    }
    const QByteArray puntuacion = m_controles.puntuacion->text().toUtf8();
    vista.puntuacion = std::string_view(puntuacion.constData(), puntuacion.size());
    vista.puntuacionVisible = m_controles.puntuacion->isVisibleTo(m_ventana);
    const auto piezas = anuncio::TrasPulsar(vista, m_puntuacionDicha);
    m_ultimo = QString::fromStdString(anuncio::Frase(piezas, anuncio::Origen::Principal));
    m_aviso->Anunciar(m_ultimo);
}

} // namespace accesibilidad
