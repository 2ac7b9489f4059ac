#include "tst_accesibilidad.h"

#include "accesibilidad.h"
#include "banco_preguntas.h"
#include "diseno_pruebas.h"
#include "sesion.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

using namespace ayuda;

namespace {

QAccessibleInterface* Interfaz(QObject* objeto)
{
    return QAccessible::queryAccessibleInterface(objeto);
}

// Counts the announcements: a screen reader gets one each time the notification is shown.
class ContadorDeAvisos : public QObject {
public:
    int veces = 0;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        veces += evento->type() == QEvent::Show;
        return false;
    }
};

} // namespace

// What assistive technology is told each window and control is.
void TestAccesibilidad::rolesYNombres()
{
    QAccessibleInterface* ventana = Interfaz(m_principal);
    QCOMPARE(ventana->role(), QAccessible::Window);
    QCOMPARE(ventana->text(QAccessible::Name), disenopruebas::Titulo(diseno::Principal));

    // On the start screen the button carries the introduction, which a screen reader reads with it.
    QAccessibleInterface* boton = Interfaz(Control(m_principal, "Boton"));
    QCOMPARE(
        boton->text(QAccessible::Name), disenopruebas::SinMarca(disenopruebas::TextoDe(diseno::Principal, "Boton")));
    QCOMPARE(boton->text(QAccessible::Description), Q(TextoIntroduccion));
    Empezar();
    QTRY_COMPARE(boton->text(QAccessible::Description), QString());

    for (const char* nombre : {"Etiqueta", "LbPuntuacion", "Option1", "Option2", "Option3", "Pregunta", "Frame3"}) {
        QWidget* control = Control(m_principal, nombre);
        const QString visto = qobject_cast<QGroupBox*>(control) ? static_cast<QGroupBox*>(control)->title()
                                                                : Texto(m_principal, nombre);
        QCOMPARE(Interfaz(control)->text(QAccessible::Name), visto);
    }
    QCOMPARE(Interfaz(Opcion(1))->role(), QAccessible::RadioButton);
    QVERIFY(Interfaz(Opcion(1))->state().checked);

    MsgPuntuacion dialogo;
    dialogo.FijarTextoResultado("SUSPENSO - texto de prueba");
    QAccessibleInterface* ventanaDialogo = Interfaz(&dialogo);
    QCOMPARE(ventanaDialogo->role(), QAccessible::Dialog);
    QCOMPARE(ventanaDialogo->text(QAccessible::Name), disenopruebas::Titulo(diseno::MsgPuntuacion));
    // Read with the title when the dialog opens, before its button.
    QCOMPARE(ventanaDialogo->text(QAccessible::Description), "SUSPENSO - texto de prueba");
    QCOMPARE(Interfaz(Control(&dialogo, "LbPuntuac"))->text(QAccessible::Name), "SUSPENSO - texto de prueba");
    QCOMPARE(Interfaz(Control(&dialogo, "OKButton"))->text(QAccessible::Name),
        disenopruebas::SinMarca(disenopruebas::TextoDe(diseno::MsgPuntuacion, "OKButton")));
}

// A magnifier that follows the focus shows an answer's whole box, where its caption wraps.
void TestAccesibilidad::lugarDeLasOpciones()
{
    Empezar();
    for (int n = 1; n <= 3; ++n) {
        QWidget* opcion = Opcion(n);
        QCOMPARE(Interfaz(opcion)->rect(), QRect(opcion->mapToGlobal(QPoint(0, 0)), opcion->size()));
    }
}

// One announcement per press, with everything that press put on show, each thing once.
void TestAccesibilidad::anuncios()
{
    const accesibilidad::Narrador& narrador = m_principal->Narracion();
    auto* aviso = m_principal->findChild<accesibilidad::Aviso*>();
    QVERIFY(aviso);
    ContadorDeAvisos avisos;
    aviso->installEventFilter(&avisos);
    QCoreApplication::processEvents();
    QCOMPARE(avisos.veces, 0); // the introduction goes with the button

    Empezar();
    QCoreApplication::processEvents();
    QCOMPARE(avisos.veces, 1);
    const EntradaPregunta& primera = Entrada(1);
    QCOMPARE(narrador.UltimoAnuncio(),
        Q(primera.TextoPregunta) + " " + Q(primera.Respuesta1) + " " + Q(primera.Respuesta2) + " "
            + Q(primera.Respuesta3) + " Puntuación Actual: 0.");
    QCOMPARE(Interfaz(aviso)->role(), QAccessible::Notification);
    QCOMPARE(Interfaz(aviso)->text(QAccessible::Name), narrador.UltimoAnuncio());

    // The score is said when it changes, not again when it stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(avisos.veces, 2);
    QVERIFY(narrador.UltimoAnuncio().startsWith(Q(Entrada(2).TextoPregunta)));
    QVERIFY(narrador.UltimoAnuncio().endsWith("Puntuacion:  1."));

    // Nothing on show changes when an answer is chosen: nothing is announced.
    QTest::mouseClick(Opcion(3), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(avisos.veces, 2);

    // The announcement takes no room and no focus: a sighted user sees nothing of it.
    QVERIFY(aviso->size().isEmpty());
    QCOMPARE(aviso->focusPolicy(), Qt::NoFocus);
}
