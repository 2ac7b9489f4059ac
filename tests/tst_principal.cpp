#include "ayuda_ventanas.h"
#include "banco_preguntas.h"
#include "comprobar_texto.h"
#include "diseno_pruebas.h"
#include "estilo.h"
#include "sesion.h"
#include "totales_banco.h"
#include "veredicto.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <QWindow>

#include <functional>

using namespace ayuda;

namespace {

const QColor AzulOscuro = disenopruebas::Color(diseno::Principal.fondo);

// Deletes what was closed: windows that unload themselves do it once back in the event loop.
void ProcesarBorrados()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestPrincipal : public QObject {
    Q_OBJECT

private slots:
    // The program's style, as its application framework sets it.
    void initTestCase() { EstiloZumbalandia::Usar(); }
    void init();
    void cleanup();

    void diseno_data();
    void diseno();
    void ventanas();
    void textosPropios();
    void ordenTabulacion();
    void pantallaInicial();
    void primeraPulsacion_data();
    void primeraPulsacion();
    void testCompleto_data();
    void testCompleto();
    void redimensionar();
    void cerrarEnMitad();
    void coloresDelSistema_data();
    void coloresDelSistema();

private:
    void RevisarDialogoAbierto(MsgPuntuacion* dialogo);

    // Performs one press of the button, as a mouse click.
    void Pulsar() { QTest::mouseClick(Control<QPushButton>(m_principal, "Boton"), Qt::LeftButton); }

    QPointer<Principal> m_principal;
};

void TestPrincipal::init()
{
    m_principal = new Principal();
}

void TestPrincipal::cleanup()
{
    if (auto* dialogo = DialogoModal())
        dialogo->close();
    delete m_principal;
    ProcesarBorrados();
}

void TestPrincipal::diseno_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("nombre");
    for (const auto* v : {&diseno::Principal, &diseno::MsgPuntuacion})
        for (const diseno::Control& c : v->controles)
            QTest::newRow(c.nombre.data()) << Q(v->nombre) << Q(c.nombre);
}

// Every control as the window is created from its design, before anything changes it, against
// the table that every front end is built from.
void TestPrincipal::diseno()
{
    QFETCH(QString, ventana);
    QFETCH(QString, nombre);

    std::unique_ptr<MsgPuntuacion> dialogo;
    QWidget* raiz = m_principal;
    const diseno::Ventana* d = &diseno::Principal;
    if (ventana == "MsgPuntuacion") {
        dialogo = std::make_unique<MsgPuntuacion>();
        raiz = dialogo.get();
        d = &diseno::MsgPuntuacion;
    }
    const diseno::Control& c = diseno::Buscar(*d, nombre.toStdString());
    auto* control = Control(raiz, qPrintable(nombre));
    QVERIFY(control);
    const char* clase = nullptr;
    switch (c.clase) {
    case diseno::Clase::Marco:
        clase = "QGroupBox";
        break;
    case diseno::Clase::Contenedor:
        clase = "QFrame";
        break;
    case diseno::Clase::Etiqueta:
    case diseno::Clase::Imagen:
        clase = "QLabel";
        break;
    case diseno::Clase::Opcion:
        clase = "QRadioButton";
        break;
    case diseno::Clase::Boton:
        clase = "QPushButton";
        break;
    }
    QVERIFY(control->inherits(clase));
    QCOMPARE(control->parentWidget()->objectName(),
        c.contenedor < 0 ? ventana : Q(d->controles[std::size_t(c.contenedor)].nombre));
    QCOMPARE(control->geometry(), QRect(c.lugar.x, c.lugar.y, c.lugar.ancho, c.lugar.alto));
    QVERIFY(!control->isHidden());

    if (auto* marco = qobject_cast<QGroupBox*>(control))
        QCOMPARE(marco->title(), Q(c.texto));
    else if (c.clase == diseno::Clase::Imagen)
        QCOMPARE(static_cast<QLabel*>(control)->pixmap().size(), QSize(c.lugar.ancho, c.lugar.alto));
    else if (c.clase != diseno::Clase::Contenedor)
        QCOMPARE(Texto(raiz, qPrintable(nombre)), Q(c.texto));
    if (auto* opcion = qobject_cast<QRadioButton*>(control))
        QCOMPARE(opcion->isChecked(), c.marcada);

    const QFont fuente = control->font();
    if (c.fuente.familia.empty()) {
        QCOMPARE(fuente.family(), QApplication::font(control).family());
        QCOMPARE(fuente.pointSizeF(), QApplication::font(control).pointSizeF());
    } else {
        QCOMPARE(fuente.family(), Q(c.fuente.familia));
        QCOMPARE(fuente.pointSizeF(), c.fuente.puntos);
        QCOMPARE(fuente.weight(), c.fuente.negrita ? QFont::Bold : QFont::Normal);
    }
    QVERIFY(!fuente.italic() && !fuente.underline() && !fuente.strikeOut());

    const QPalette paleta = control->palette();
    if (c.clase == diseno::Clase::Boton) {
        // The standard button colours: nothing of the palette is the design's own.
        QCOMPARE(paleta.color(QPalette::Button), QApplication::palette(control).color(QPalette::Button));
        QCOMPARE(paleta.color(QPalette::ButtonText), QApplication::palette(control).color(QPalette::ButtonText));
    } else if (c.fondo.tipo == diseno::TipoColor::Fijo) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(paleta.color(control->backgroundRole()), QColor(c.fondo.r, c.fondo.g, c.fondo.b));
    }
    if (c.colorTexto.tipo != diseno::TipoColor::Estandar) {
        const QColor esperado = c.colorTexto.tipo == diseno::TipoColor::Fijo
            ? QColor(c.colorTexto.r, c.colorTexto.g, c.colorTexto.b)
            : QApplication::palette().color(QPalette::HighlightedText);
        for (const auto grupo : {QPalette::Active, QPalette::Inactive})
            QCOMPARE(paleta.color(grupo, control->foregroundRole()), esperado);
    }
}

// The window's own text: the introduction, with its deliberate misspellings.
void TestPrincipal::textosPropios()
{
    QVERIFY2(comprobar::Problemas(TextoIntroduccion).isEmpty(),
        qPrintable(comprobar::Problemas(TextoIntroduccion).join(", ")));
    QCOMPARE(comprobar::Caracteres(TextoIntroduccion), 272);
    const QString introduccion = Q(TextoIntroduccion);
    QVERIFY(introduccion.contains("POfesioná"));
    QVERIFY(introduccion.contains("Zumbalandia"));
    QVERIFY(introduccion.contains("Trásssfico"));
}

void TestPrincipal::ventanas()
{
    QCOMPARE(m_principal->windowTitle(), Q(diseno::Principal.titulo));
    QCOMPARE(m_principal->windowType(), Qt::Tool);
    const Qt::WindowFlags sinMinimizarNiMaximizar = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    QVERIFY(m_principal->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!(m_principal->windowFlags() & sinMinimizarNiMaximizar));
    const diseno::Rect& cliente = diseno::Principal.cliente;
    QCOMPARE(m_principal->geometry(), QRect(cliente.x, cliente.y, cliente.ancho, cliente.alto));
    QVERIFY(m_principal->windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(m_principal->minimumSize() != m_principal->maximumSize());

    MsgPuntuacion dialogo;
    QCOMPARE(dialogo.windowTitle(), Q(diseno::MsgPuntuacion.titulo));
    QCOMPARE(dialogo.windowType(), Qt::Dialog);
    QVERIFY(dialogo.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!(dialogo.windowFlags() & (sinMinimizarNiMaximizar | Qt::WindowContextHelpButtonHint)));
    const diseno::Rect& lugar = diseno::MsgPuntuacion.cliente;
    QCOMPARE(dialogo.geometry(), QRect(lugar.x, lugar.y, lugar.ancho, lugar.alto));
    QCOMPARE(dialogo.minimumSize(), QSize(lugar.ancho, lugar.alto));
    QCOMPARE(dialogo.maximumSize(), QSize(lugar.ancho, lugar.alto));
    QVERIFY(dialogo.windowIcon().isNull());
    QVERIFY(dialogo.isModal());
    QVERIFY(!dialogo.parentWidget());
}

// Only the button and the options take the focus, in the design's order: the button first, then
// the options from the third to the first (how Tab moves through them: tst_accesibilidad).
void TestPrincipal::ordenTabulacion()
{
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowActive(m_principal));
    Pulsar(); // shows the options, which take no focus while hidden
    QStringList orden;
    QWidget* w = Control(m_principal, "Boton");
    do {
        if (w->focusPolicy() != Qt::NoFocus)
            orden << w->objectName();
        w = w->nextInFocusChain();
    } while (w != Control(m_principal, "Boton"));
    QCOMPARE(orden, (QStringList{"Boton", "Option3", "Option2", "Option1"}));

    for (const char* nombre : {"Frame3", "Tets", "Frame1", "Imagen", "Pregunta", "Etiqueta", "LbPuntuacion"})
        QCOMPARE(Control(m_principal, nombre)->focusPolicy(), Qt::NoFocus);
}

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

// Nothing moves when the window is resized; the new area is dark blue.
void TestPrincipal::redimensionar()
{
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_principal));
    QHash<QString, QRect> antes;
    for (QWidget* w : m_principal->findChildren<QWidget*>())
        antes[w->objectName()] = w->geometry();

    for (const QSize tamano : {QSize(300, 200), QSize(800, 600)}) {
        m_principal->resize(tamano);
        QTRY_COMPARE(m_principal->size(), tamano);
        for (QWidget* w : m_principal->findChildren<QWidget*>())
            QCOMPARE(w->geometry(), antes[w->objectName()]);
    }
    const QImage imagen = m_principal->grab().toImage();
    QCOMPARE(imagen.pixelColor(imagen.width() - 5, imagen.height() - 5), AzulOscuro);
    QCOMPARE(imagen.pixelColor(700, 100), AzulOscuro);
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

void TestPrincipal::coloresDelSistema_data()
{
    QTest::addColumn<QColor>("resaltado"); // the scheme's highlighted text
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("texto");
    QTest::addColumn<QColor>("seVeResaltado");
    QTest::addColumn<QColor>("seVeBase");
    QTest::addColumn<QColor>("seVeTexto");

    const QColor blanco(Qt::white), negro(Qt::black);
    QTest::newRow("claro, se sigue") << QColor(0xC0, 0xFF, 0xC0) << QColor(0xF0, 0xF0, 0xE0) << QColor(0x20, 0x20, 0x20)
                                     << QColor(0xC0, 0xFF, 0xC0) << QColor(0xF0, 0xF0, 0xE0)
                                     << QColor(0x20, 0x20, 0x20);
    // A dark KDE scheme: selected text 48,52,70 is 1.02:1 on dark blue; its dark base would hide
    // the circles, and its light text then the dot on the white circle.
    QTest::newRow("oscuro") << QColor(48, 52, 70) << QColor(35, 38, 41) << QColor(252, 252, 252) << blanco << blanco
                            << negro;
    // On either side of 4.5:1 for the text and 3:1 for the circle on dark blue and the dot on it.
    QTest::newRow("justo por debajo") << QColor(0x9A, 0x9A, 0x9A) << QColor(0x7B, 0x7B, 0x7B)
                                      << QColor(0x50, 0x50, 0x50) << blanco << blanco << QColor(0x50, 0x50, 0x50);
    QTest::newRow("justo por encima") << QColor(0x9B, 0x9B, 0x9B) << QColor(0x7C, 0x7C, 0x7C)
                                      << QColor(0x50, 0x50, 0x50) << QColor(0x9B, 0x9B, 0x9B)
                                      << QColor(0x7C, 0x7C, 0x7C) << negro;
}

// The highlighted-text colour and the option buttons' colours follow the user's colour scheme
// while the program runs, unless they would be hard to read on the dark blue.
void TestPrincipal::coloresDelSistema()
{
    QFETCH(QColor, resaltado);
    QFETCH(QColor, base);
    QFETCH(QColor, texto);
    QFETCH(QColor, seVeResaltado);
    QFETCH(QColor, seVeBase);
    QFETCH(QColor, seVeTexto);

    const QPalette original = QApplication::palette();
    QPalette cambiada = original;
    cambiada.setColor(QPalette::HighlightedText, resaltado);
    cambiada.setColor(QPalette::Base, base);
    cambiada.setColor(QPalette::Text, texto);
    QApplication::setPalette(cambiada);
    // The change reaches the controls through the event loop.
    QCoreApplication::processEvents();
    MsgPuntuacion dialogo;
    for (QWidget* control : {Control(m_principal, "Option1"), Control(m_principal, "LbPuntuacion"),
             Control(static_cast<QWidget*>(&dialogo), "LbPuntuac")})
        QCOMPARE(control->palette().color(QPalette::WindowText), seVeResaltado);
    for (const char* opcion : {"Option1", "Option2", "Option3"}) {
        QCOMPARE(Control(m_principal, opcion)->palette().color(QPalette::Base), seVeBase);
        QCOMPARE(Control(m_principal, opcion)->palette().color(QPalette::Text), seVeTexto);
    }
    QCOMPARE(Control(m_principal, "Etiqueta")->palette().color(QPalette::WindowText),
        disenopruebas::Color(diseno::Buscar(diseno::Principal, "Etiqueta").colorTexto));
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    QCOMPARE(Control(m_principal, "Option2")->palette().color(QPalette::WindowText),
        original.color(QPalette::HighlightedText));
}

QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
