/*
 * Each slot gets a fresh main window from init, and cleanup closes any rating dialog still open
 * before deleting the window and flushing deferred deletions. The diseno slot is data-driven, with
 * one row per control of both windows, and compares the widget Qt builds with its entry in the
 * design table. The other slots check window kinds and flags, the introduction's text, the focus
 * chain after one press, and fixed geometry under resize.
 */
#include "tst_principal.h"

#include "comprobar_texto.h"
#include "diseno_pruebas.h"
#include "sesion.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace ayuda;

// The windows as their designs make them, before a press: every control, the windows' kinds and
// places, the introduction's text, the tab order, and the layout that a resize leaves alone.
namespace {

// The main window's design background, used by redimensionar to check the area a resize adds.
const QColor AzulOscuro = disenopruebas::Color(diseno::Principal.fondo);

} // namespace

void TestPrincipal::init()
{
    // A new window per slot, so presses made in one slot never carry into the next; m_principal is
    // a QPointer, so it turns null if the window deletes itself.
    m_principal = new Principal();
}

void TestPrincipal::cleanup()
{
    // A dialog left open by a failing slot is closed before the window goes; ProcesarBorrados then
    // deletes windows that unloaded themselves, before the next init.
    if (auto* dialogo = DialogoModal())
        dialogo->close();
    delete m_principal;
    ProcesarBorrados();
}

void TestPrincipal::diseno_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("nombre");
    // Each row is named after its control and carries the window's name and the control's name, so
    // one failure points at one control.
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

    // A MsgPuntuacion row builds its own dialog, owned here; main-window rows use the fixture's
    // window.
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
    // Etiqueta and Imagen both map to QLabel, so later checks tell them apart by c.clase, not by
    // the widget type.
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
    // A negative contenedor means the control sits directly on the window, whose objectName is the
    // window's name; otherwise it indexes controles, e.g. contenedor 0 expects a parent named
    // controles[0].nombre.
    QCOMPARE(control->parentWidget()->objectName(),
        c.contenedor < 0 ? ventana : Q(d->controles[std::size_t(c.contenedor)].nombre));
    QCOMPARE(control->geometry(), QRect(c.lugar.x, c.lugar.y, c.lugar.ancho, c.lugar.alto));
    QVERIFY(!control->isHidden());

    // Text is checked by kind: a group box's title, an image's pixmap matching its place, nothing
    // for a container, and the shown text for the rest.
    if (auto* marco = qobject_cast<QGroupBox*>(control))
        QCOMPARE(marco->title(), Q(c.texto));
    else if (c.clase == diseno::Clase::Imagen)
        QCOMPARE(static_cast<QLabel*>(control)->pixmap().size(), QSize(c.lugar.ancho, c.lugar.alto));
    else if (c.clase != diseno::Clase::Contenedor)
        QCOMPARE(Texto(raiz, qPrintable(nombre)), Q(c.texto));
    if (auto* opcion = qobject_cast<QRadioButton*>(control))
        QCOMPARE(opcion->isChecked(), c.marcada);

    const QFont fuente = control->font();
    // An empty family means the design sets no font, so the control must keep the application's
    // default font for its class.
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
    // Buttons are checked against the application palette; controls with a fixed background also
    // need autoFillBackground, or the palette colour is never painted.
    if (c.clase == diseno::Clase::Boton) {
        // The standard button colours: nothing of the palette is the design's own.
        QCOMPARE(paleta.color(QPalette::Button), QApplication::palette(control).color(QPalette::Button));
        QCOMPARE(paleta.color(QPalette::ButtonText), QApplication::palette(control).color(QPalette::ButtonText));
    } else if (c.fondo.tipo == diseno::TipoColor::Fijo) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(paleta.color(control->backgroundRole()), QColor(c.fondo.r, c.fondo.g, c.fondo.b));
    }
    // A text colour that is not standard is either a fixed colour or the system's highlighted
    // text, and it must hold in both Active and Inactive groups, so it survives a loss of focus.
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
    // Problemas must return no problems, and the three misspellings must still be in the text, so
    // that no correction removes them.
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
    // The main window is a tool window with only a close button and can be resized (minimum
    // differs from maximum); the dialog below is fixed at its design size, modal, parentless and
    // without an icon.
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
    // Walks the focus chain once around, from the button back to it, keeping only widgets that can
    // take focus.
    do {
        if (w->focusPolicy() != Qt::NoFocus)
            orden << w->objectName();
        w = w->nextInFocusChain();
    } while (w != Control(m_principal, "Boton"));
    QCOMPARE(orden, (QStringList{"Boton", "Option3", "Option2", "Option1"}));

    // Every other named control must refuse focus, so Tab never stops on labels, frames or the
    // image.
    for (const char* nombre : {"Frame3", "Tets", "Frame1", "Imagen", "Pregunta", "Etiqueta", "LbPuntuacion"})
        QCOMPARE(Control(m_principal, nombre)->focusPolicy(), Qt::NoFocus);
}

// Nothing moves when the window is resized; the new area is dark blue.
void TestPrincipal::redimensionar()
{
    m_principal->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_principal));
    QHash<QString, QRect> antes;
    // Geometries are keyed by objectName and recorded once the window is exposed, before any
    // resize.
    for (QWidget* w : m_principal->findChildren<QWidget*>())
        antes[w->objectName()] = w->geometry();

    for (const QSize tamano : {QSize(300, 200), QSize(800, 600)}) {
        m_principal->resize(tamano);
        // QTRY_COMPARE waits for the size to settle, because the windowing system applies resizes
        // asynchronously.
        QTRY_COMPARE(m_principal->size(), tamano);
        for (QWidget* w : m_principal->findChildren<QWidget*>())
            QCOMPARE(w->geometry(), antes[w->objectName()]);
    }
    // Grabbed at 800 by 600; the pixel five in from the bottom-right corner and the one at 700,100
    // must be the design's background.
    const QImage imagen = m_principal->grab().toImage();
    QCOMPARE(imagen.pixelColor(imagen.width() - 5, imagen.height() - 5), AzulOscuro);
    QCOMPARE(imagen.pixelColor(700, 100), AzulOscuro);
}

QTEST_MAIN(TestPrincipal)
#include "moc_tst_principal.cpp"
