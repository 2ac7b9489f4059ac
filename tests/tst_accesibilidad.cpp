#include "accesibilidad.h"
#include "ayuda_ventanas.h"
#include "banco_preguntas.h"
#include "contraste_qt.h"
#include "diseno_pruebas.h"
#include "estilo.h"
#include "sesion.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <cmath>

using namespace ayuda;

// Every user can take the test: by keyboard alone, with a screen reader, with a magnifier that
// follows the focus; and what a sighted user needs to see (the selection, the focus) can be seen.
namespace {

// The greatest contrast between what a control shows with the focus and without it, over the
// pixels that the focus changes.
double ContrasteDelFoco(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    const QImage conFoco = control->grab().toImage();
    control->clearFocus();
    const QImage sinFoco = control->grab().toImage();
    double mayor = 1;
    for (int y = 0; y < conFoco.height(); ++y)
        for (int x = 0; x < conFoco.width(); ++x)
            mayor = std::max(mayor, Contraste(conFoco.pixelColor(x, y), sinFoco.pixelColor(x, y)));
    return mayor;
}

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

class TestAccesibilidad : public QObject {
    Q_OBJECT

private slots:
    // The program's style, as its application framework sets it.
    void initTestCase() { EstiloZumbalandia::Usar(); }
    void init();
    void cleanup();

    void teclado_data();
    void teclado();
    void testPorTeclado();

    void rolesYNombres();
    void lugarDeLasOpciones();
    void anuncios();

    void seVeLaSeleccion();
    void seVeElFoco();

private:
    void Empezar();
    QWidget* Opcion(int n) const { return Control(m_principal, qPrintable(QString("Option%1").arg(n))); }

    QPointer<Principal> m_principal;
};

void TestAccesibilidad::init()
{
    m_principal = new Principal();
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowActive(m_principal));
}

void TestAccesibilidad::cleanup()
{
    delete m_principal;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAccesibilidad::Empezar()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_principal->Sesion().Contador(), 1);
}

// Real keys on the real window, from the button after the first press. The answers are one stop
// for Tab, entered at the selected one; the arrows move focus and selection together.
void TestAccesibilidad::teclado_data()
{
    QTest::addColumn<QStringList>("teclas");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("marcada");

    QTest::newRow("Tab entra por la marcada") << QStringList{"Tab"} << "Option1" << 1;
    QTest::newRow("Tab vuelve al botón") << QStringList{"Tab", "Tab"} << "Boton" << 1;
    QTest::newRow("Mayús+Tab entra por la marcada") << QStringList{"Backtab"} << "Option1" << 1;
    QTest::newRow("Abajo elige la siguiente") << QStringList{"Tab", "Down"} << "Option2" << 2;
    QTest::newRow("Abajo hasta la tercera") << QStringList{"Tab", "Down", "Down"} << "Option3" << 3;
    QTest::newRow("Arriba vuelve") << QStringList{"Tab", "Down", "Down", "Up"} << "Option2" << 2;
    QTest::newRow("Tab entra por la nueva") << QStringList{"Tab", "Down", "Down", "Tab", "Tab"} << "Option3" << 3;
    QTest::newRow("Mayús+Tab también") << QStringList{"Tab", "Down", "Backtab", "Backtab"} << "Option2" << 2;
    QTest::newRow("tras un clic, por la pulsada") << QStringList{"Clic3", "Tab", "Tab"} << "Option3" << 3;
}

void TestAccesibilidad::teclado()
{
    QFETCH(QStringList, teclas);
    QFETCH(QString, foco);
    QFETCH(int, marcada);
    Empezar();
    for (const QString& tecla : teclas) {
        if (tecla == "Clic3")
            QTest::mouseClick(Opcion(3), Qt::LeftButton);
        else if (tecla == "Backtab")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(),
                tecla == "Tab"        ? Qt::Key_Tab
                    : tecla == "Down" ? Qt::Key_Down
                                      : Qt::Key_Up);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(static_cast<QRadioButton*>(Opcion(n))->isChecked(), n == marcada);
}

// A whole test by keyboard alone, each answer chosen in turn: Tab to the answers, arrows to the
// one wanted, Tab back to the button, Enter. The score is exactly what the choices give.
void TestAccesibilidad::testPorTeclado()
{
    QTest::keyClick(m_principal, Qt::Key_E, Qt::AltModifier);
    int marcada = 1;
    int esperada = 0;
    for (int k = 1; k <= 40; ++k) {
        const int elegida = (k - 1) % 3 + 1;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (; marcada < elegida; ++marcada)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (; marcada > elegida; --marcada)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Control(m_principal, "Boton"));
        const EntradaPregunta& entrada = Entrada(k);
        esperada += elegida == 1 ? entrada.Puntos1 : elegida == 2 ? entrada.Puntos2 : entrada.Puntos3;
        if (k == 40)
            // The rating: Enter on its button, which has the focus.
            QTimer::singleShot(0, [] {
                MsgPuntuacion* dialogo = DialogoModal();
                if (dialogo && QTest::qWaitForWindowActive(dialogo)
                    && QApplication::focusWidget() == Control(dialogo, "OKButton"))
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                if (DialogoModal())
                    DialogoModal()->close();
            });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_principal->Sesion().Puntuacion(), esperada);
    }
    QCOMPARE(m_principal->Sesion().Contador(), 41);
    QCOMPARE(Texto(m_principal, "Boton"), "Salir");
}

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

// The dot of the selected answer stands out from its white selector; an unselected one has none.
void TestAccesibilidad::seVeLaSeleccion()
{
    Empezar();
    for (int n = 1; n <= 2; ++n) {
        QWidget* opcion = Opcion(n);
        const QImage imagen = opcion->grab().toImage();
        QStyleOptionButton estilo;
        estilo.initFrom(opcion);
        const QRect selector = opcion->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &estilo, opcion);
        const QPoint centro(selector.center().x(), opcion->height() / 2);
        const QColor fondo = opcion->palette().color(QPalette::Base);
        const double contraste = Contraste(imagen.pixelColor(centro), fondo);
        if (n == 1)
            QVERIFY2(contraste >= 4.5, qPrintable(QString::number(contraste)));
        else
            QVERIFY2(contraste < 1.5, qPrintable(QString::number(contraste)));
    }
}

// The focus can be seen on an answer (over dark blue) and on the button (over its face).
void TestAccesibilidad::seVeElFoco()
{
    Empezar();
    for (QWidget* control : {Opcion(1), Control(m_principal, "Boton")}) {
        const double contraste = ContrasteDelFoco(control);
        QVERIFY2(contraste >= 3, qPrintable(control->objectName() + ": " + QString::number(contraste)));
    }
}

QTEST_MAIN(TestAccesibilidad)
#include "tst_accesibilidad.moc"
