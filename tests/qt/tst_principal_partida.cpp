#include "tst_principal.h"

#include "banco_preguntas.h"
#include "diseno_pruebas.h"
#include "sesion.h"
#include "totales_banco.h"
#include "veredicto.h"

#include <QRadioButton>
#include <QWindow>

#include <functional>

using namespace ayuda;

namespace {

// Where the window's record of what it shows, which its screen-reader announcements are taken
// from, differs from its widgets: empty when it holds what the player sees.
QString DistintoDeLoMostrado(const Principal* principal)
{
    QString distinto;
    for (ControlTest control : {ControlTest::Imagen, ControlTest::Boton, ControlTest::LbPuntuacion,
             ControlTest::Etiqueta, ControlTest::Option1, ControlTest::Option2, ControlTest::Option3}) {
        const std::string nombre(NombreControl(control));
        const QWidget* widget = Control(principal, nombre.c_str());
        const bool visible = widget->isVisibleTo(principal);
        if (principal->LoMostrado().Visible(control) != visible)
            distinto += QString("%1 %2 ").arg(Q(nombre), visible ? "visible" : "oculto");
        const QString texto = Q(principal->LoMostrado().Texto(control));
        if (control != ControlTest::Imagen && texto != Texto(principal, nombre.c_str()))
            distinto += QString("%1 «%2» ").arg(Q(nombre), texto);
    }
    return distinto;
}

} // namespace

// A test played through: the start screen, the first press by every means, a whole run to the
// rating closed in every way, and the window closed half way.

void TestPrincipal::pantallaInicial()
{
    QVERIFY(!m_principal->Cargada());
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowActive(m_principal));
    QVERIFY(m_principal->Cargada());

    QCOMPARE(Texto(m_principal, "Etiqueta"), Q(TextoIntroduccion));
    auto* imagen = Control<QLabel>(m_principal, "Imagen");
    QVERIFY(imagen->isVisible());
    QCOMPARE(imagen->pixmap().size(), QSize(69, 150));
    for (const char* oculto : {"Option1", "Option2", "Option3", "LbPuntuacion"})
        QVERIFY2(!Control(m_principal, oculto)->isVisible(), oculto);
    QVERIFY(Control(m_principal, "Frame3")->isVisible());
    QCOMPARE(Texto(m_principal, "Boton"), disenopruebas::TextoDe(diseno::Principal, "Boton"));
    QCOMPARE(QApplication::focusWidget(), Control(m_principal, "Boton"));
    QVERIFY(Control<QRadioButton>(m_principal, "Option1")->isChecked());
    QCOMPARE(m_principal->Sesion().Contador(), 0);
    QCOMPARE(DistintoDeLoMostrado(m_principal), QString());
}

void TestPrincipal::primeraPulsacion_data()
{
    QTest::addColumn<std::function<void(QWidget*)>>("pulsar");

    QTest::newRow("clic") << std::function<void(QWidget*)>([](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton); });
    QTest::newRow("espacio") << std::function<void(QWidget*)>([](QWidget* b) { QTest::keyClick(b, Qt::Key_Space); });
    QTest::newRow("Intro") << std::function<void(QWidget*)>([](QWidget* b) { QTest::keyClick(b, Qt::Key_Return); });
    QTest::newRow("Intro del teclado numérico")
        << std::function<void(QWidget*)>([](QWidget* b) { QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier); });
    QTest::newRow("Alt+E") << std::function<void(QWidget*)>(
        [](QWidget* b) { QTest::keyClick(b->window(), Qt::Key_E, Qt::AltModifier); });
}

void TestPrincipal::primeraPulsacion()
{
    QFETCH(std::function<void(QWidget*)>, pulsar);
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowActive(m_principal));
    auto* boton = Control<QPushButton>(m_principal, "Boton");

    pulsar(boton);
    // At once, the access key too: keys typed right after it act after the press.
    QCOMPARE(m_principal->Sesion().Contador(), 1);
    QVERIFY(!Control(m_principal, "Imagen")->isVisible());
    QCOMPARE(Texto(m_principal, "Boton"), "Siguiente");
    QCOMPARE(Texto(m_principal, "Etiqueta"), Q(Entrada(1).TextoPregunta));
    QCOMPARE(Texto(m_principal, "Option1"), "Para Frenar.");
    QCOMPARE(Texto(m_principal, "Option2"), "Para Pisarlo.");
    QCOMPARE(Texto(m_principal, "Option3"), "No.");
    for (const char* visible : {"Option1", "Option2", "Option3", "LbPuntuacion"})
        QVERIFY2(Control(m_principal, visible)->isVisible(), visible);
    QVERIFY(Control<QRadioButton>(m_principal, "Option1")->isChecked());
    QCOMPARE(Texto(m_principal, "LbPuntuacion"), "Puntuación Actual: 0");
    QCOMPARE(m_principal->Sesion().Puntuacion(), 0);

    // From now on the button has no access key.
    QTest::keyClick(m_principal, Qt::Key_E, Qt::AltModifier);
    QTest::qWait(300);
    QCOMPARE(m_principal->Sesion().Contador(), 1);
}

void TestPrincipal::testCompleto_data()
{
    QTest::addColumn<std::function<void(MsgPuntuacion*)>>("cerrar");

    using Cerrar = std::function<void(MsgPuntuacion*)>;
    QTest::newRow("Aceptar") << Cerrar(
        [](MsgPuntuacion* d) { QTest::mouseClick(Control<QPushButton>(d, "OKButton"), Qt::LeftButton); });
    QTest::newRow("Intro") << Cerrar(
        [](MsgPuntuacion*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    QTest::newRow("espacio") << Cerrar(
        [](MsgPuntuacion*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
    QTest::newRow("Alt+A") << Cerrar([](MsgPuntuacion* d) { QTest::keyClick(d, Qt::Key_A, Qt::AltModifier); });
    QTest::newRow("Escape") << Cerrar(
        [](MsgPuntuacion*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    QTest::newRow("casilla de cierre") << Cerrar([](MsgPuntuacion* d) { d->windowHandle()->close(); });
}

// A whole test by mouse: the second answer chosen once at question 1, then only presses. The
// choice stays, so every question scores its second answer: a total in the lowest rating.
void TestPrincipal::testCompleto()
{
    QFETCH(std::function<void(MsgPuntuacion*)>, cerrar);
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowActive(m_principal));

    Pulsar();
    QTest::mouseClick(Control(m_principal, "Option2"), Qt::LeftButton);
    QVERIFY(Control<QRadioButton>(m_principal, "Option2")->isChecked());
    int esperada = 0;
    for (int k = 1; k <= 39; ++k) {
        Pulsar();
        esperada += Entrada(k).Puntos2;
        QCOMPARE(Texto(m_principal, "LbPuntuacion"), Q(TextoPuntuacion(static_cast<std::int16_t>(esperada))));
        QCOMPARE(Texto(m_principal, "Etiqueta"), Q(Entrada(k + 1).TextoPregunta));
        QCOMPARE(Texto(m_principal, "Option2"), Q(Entrada(k + 1).Respuesta2));
        QCOMPARE(DistintoDeLoMostrado(m_principal), QString());
    }

    // The 41st press shows the rating modally and returns only once the dialog is gone.
    bool visto = false;
    bool forzado = false;
    QTimer::singleShot(0, this, [&] {
        MsgPuntuacion* dialogo = DialogoModal();
        if (!dialogo)
            return;
        // Whatever the checks find, the dialog goes away in the end, so a failure cannot hang.
        QTimer::singleShot(5000, dialogo, [&forzado, dialogo] {
            forzado = true;
            dialogo->close();
        });
        RevisarDialogoAbierto(dialogo);
        visto = true;
        cerrar(dialogo);
    });
    Pulsar();
    QVERIFY(visto);
    QVERIFY2(!forzado, "el diálogo no se cerró");
    QCOMPARE(m_principal->Sesion().Contador(), 41);
    QCOMPARE(m_principal->Sesion().Puntuacion(), totales::SiempreLaRespuesta(2));
    QVERIFY(!m_principal->Resultado()); // unloaded
    QVERIFY(!DialogoModal());
    QVERIFY(m_principal->isVisible());
    QCOMPARE(Texto(m_principal, "Boton"), "Salir");

    // "Salir" unloads the main window: off the screen at once, deleted once back in the loop.
    Pulsar();
    QVERIFY(m_principal);
    QVERIFY(!m_principal->isVisible());
    QCOMPARE(m_principal->Sesion().Contador(), 42);
    ProcesarBorrados();
    QVERIFY(!m_principal);
}

// While the rating is on show after the 41st press of a run that chose the second answer.
void TestPrincipal::RevisarDialogoAbierto(MsgPuntuacion* dialogo)
{
    QVERIFY(QTest::qWaitForWindowActive(dialogo));
    QCOMPARE(dialogo->TextoResultado(), Q(TextoVeredicto(Veredicto::SuspensoBajo)));
    QCOMPARE(Texto(m_principal, "LbPuntuacion"), "Puntuacion:  " + QString::number(totales::SiempreLaRespuesta(2)));
    QCOMPARE(Texto(m_principal, "Etiqueta"), Q(TextoCierre));
    QCOMPARE(Texto(m_principal, "Boton"), "Salir");
    QVERIFY(!Control(m_principal, "Option1")->isVisible());
    QCOMPARE(DistintoDeLoMostrado(m_principal), QString());
    QCOMPARE(QApplication::focusWidget(), Control(dialogo, "OKButton"));

    // The main window takes no input meanwhile.
    QWindow* ventana = m_principal->windowHandle();
    const QPoint centroBoton = Control(m_principal, "Boton")->geometry().center();
    QTest::mouseClick(ventana, Qt::LeftButton, {}, centroBoton);
    QTest::keyClick(ventana, Qt::Key_Space);
    QTest::keyClick(ventana, Qt::Key_Return);
    QCOMPARE(m_principal->Sesion().Contador(), 41);
    QVERIFY(dialogo->isVisible());
}

// Closing the main window at any question unloads it: no question asked, the session goes too.
void TestPrincipal::cerrarEnMitad()
{
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_principal));
    for (int i = 0; i < 5; ++i)
        Pulsar();
    m_principal->windowHandle()->close();
    QVERIFY(!m_principal || !m_principal->isVisible());
    ProcesarBorrados();
    QVERIFY(!m_principal);
}
