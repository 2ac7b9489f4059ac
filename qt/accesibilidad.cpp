#include "accesibilidad.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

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

namespace {

// Ends a piece with a stop, so that the speech pauses between the pieces.
QString ConPausa(const QString& texto)
{
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty() || QStringLiteral(".?!:;").contains(limpio.back()))
        return limpio;
    return limpio + QLatin1Char('.');
}

} // namespace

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

    QStringList partes{ConPausa(m_controles.texto->text())};
    for (QAbstractButton* opcion : std::as_const(m_controles.opciones))
        if (opcion->isVisibleTo(m_ventana))
            partes << ConPausa(opcion->text());
    const QString puntuacion = m_controles.puntuacion->text();
    if (m_controles.puntuacion->isVisibleTo(m_ventana) && puntuacion != m_puntuacionDicha) {
        partes << ConPausa(puntuacion);
        m_puntuacionDicha = puntuacion;
    }
    m_ultimo = partes.join(QLatin1Char(' '));
    m_aviso->Anunciar(m_ultimo);
}

} // namespace accesibilidad
