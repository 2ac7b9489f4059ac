#include "accesibilidad.h"

#include "anuncio.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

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

Narrador::Narrador(QWidget* ventana, const Mostrado& mostrado, QAbstractButton* boton)
    : QObject(ventana)
    , m_ventana(ventana)
    , m_mostrado(mostrado)
    , m_boton(boton)
    , m_aviso(new Aviso(ventana))
{
    accesibilidad::Instalar();
}

void Narrador::Cambio()
{
    if (!m_ventana->isVisible()) {
        // The start screen: its text goes with the button that has the focus.
        m_boton->setAccessibleDescription(QString::fromStdString(m_mostrado.Texto(ControlTest::Etiqueta)));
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
    m_boton->setAccessibleDescription(QString());
    // What is said, and in what order, is the rule that every front end shares (design/anuncio.h).
    m_ultimo = QString::fromStdString(anuncio::Frase(anuncio::TrasPulsar(m_mostrado, m_puntuacionDicha)));
    m_aviso->Anunciar(m_ultimo);
}

} // namespace accesibilidad
