#include "diseno_pruebas.h"
#include "ui_msgpuntuacion.h"
#include "ui_principal.h"

#include <QtTest>

#include <algorithm>
#include <memory>

// The table that the build writes from the Qt Designer files (diseno_ventanas.h, by
// design/generar_diseno.py), which the Win32 program and the page are built from, against Qt's own
// reading of the same files: the forms that uic makes of them. Every control and every property
// that the front ends take from the table is compared, so that a control or a property that the
// generator drops or misreads fails here.
namespace {

using disenopruebas::Q;
using disenopruebas::Rect;

const diseno::Ventana& VentanaDe(const QString& nombre)
{
    return nombre == "Principal" ? diseno::Principal : diseno::MsgPuntuacion;
}

// The window as uic builds it from the same file.
std::unique_ptr<QWidget> Formulario(const QString& nombre)
{
    if (nombre == "Principal") {
        auto ventana = std::make_unique<QWidget>();
        Ui::Principal().setupUi(ventana.get());
        return ventana;
    }
    auto dialogo = std::make_unique<QDialog>();
    Ui::MsgPuntuacion().setupUi(dialogo.get());
    return dialogo;
}

// The kind of control that the front ends build for a Qt class; -1 for one they do not know.
int ClaseQt(const QWidget* w)
{
    using C = diseno::Clase;
    if (qobject_cast<const QGroupBox*>(w))
        return int(C::Marco);
    if (qobject_cast<const QRadioButton*>(w))
        return int(C::Opcion);
    if (qobject_cast<const QPushButton*>(w))
        return int(C::Boton);
    if (qobject_cast<const QLabel*>(w))
        return int(w->property("imagen").isValid() ? C::Imagen : C::Etiqueta);
    if (w->metaObject() == &QFrame::staticMetaObject)
        return int(C::Contenedor);
    return -1;
}

QString TextoQt(const QWidget* w)
{
    if (auto* marco = qobject_cast<const QGroupBox*>(w))
        return marco->title();
    if (auto* boton = qobject_cast<const QAbstractButton*>(w))
        return boton->text();
    if (auto* etiqueta = qobject_cast<const QLabel*>(w))
        return etiqueta->text();
    return {};
}

// A fixed colour is the one Qt gives the widget; a standard one is what it inherits: the colour
// follows when its container's changes. (A window's standard colour is the application's.)
void CompararColor(QWidget* w, QPalette::ColorRole rol, const diseno::Color& color)
{
    const bool resaltado = rol == QPalette::WindowText && w->property("textoResaltado").toBool();
    QCOMPARE(color.tipo == diseno::TipoColor::Resaltado, resaltado);
    if (color.tipo == diseno::TipoColor::Resaltado)
        return;
    const QColor centinela(0x12, 0x34, 0x57);
    if (w->isWindow()) {
        QCOMPARE(w->palette().color(QPalette::Active, rol) == QApplication::palette(w).color(QPalette::Active, rol),
            color.tipo == diseno::TipoColor::Estandar);
    } else {
        QPalette delContenedor = w->parentWidget()->palette();
        delContenedor.setColor(QPalette::Active, rol, centinela);
        w->parentWidget()->setPalette(delContenedor);
    }
    const QColor qt = w->palette().color(QPalette::Active, rol);
    if (color.tipo == diseno::TipoColor::Fijo)
        QCOMPARE(qt, QColor(color.r, color.g, color.b));
    else if (!w->isWindow())
        QCOMPARE(qt, centinela);
}

// The family, size (with the fraction that only `puntos` holds) and weight of a font the design
// gives the control; with none, the control's font is the one it inherits, and follows its
// container's.
void CompararFuente(QWidget* w, const diseno::Fuente& fuente)
{
    QFont delContenedor = w->parentWidget()->font();
    delContenedor.setFamilies({QStringLiteral("Centinela")});
    w->parentWidget()->setFont(delContenedor);
    const QFont qt = w->font();
    if (fuente.familia.empty()) {
        QCOMPARE(qt.family(), QStringLiteral("Centinela"));
        QCOMPARE(fuente.puntos, 0.0);
        QVERIFY(!fuente.negrita);
        return;
    }
    QCOMPARE(qt.family(), Q(fuente.familia));
    const QVariant puntos = w->property("puntos");
    QCOMPARE(fuente.puntos, puntos.isValid() ? puntos.toDouble() : qt.pointSizeF());
    QCOMPARE(fuente.negrita, qt.bold());
}

} // namespace

class TestDiseno : public QObject {
    Q_OBJECT

private slots:
    void ventanas_data();
    void ventanas();
    void controles_data();
    void controles();
    void numeros();
};

void TestDiseno::ventanas_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::newRow("Principal") << "Principal";
    QTest::newRow("MsgPuntuacion") << "MsgPuntuacion";
}

// The window's own properties; every control that uic creates is in the table, and the table lists
// them in the window's tab order.
void TestDiseno::ventanas()
{
    QFETCH(QString, ventana);
    const diseno::Ventana& v = VentanaDe(ventana);
    const auto qt = Formulario(ventana);

    QCOMPARE(Q(v.nombre), qt->objectName());
    QCOMPARE(Q(v.titulo), qt->windowTitle());
    // uic sizes a form; its place on the screen is the program's to give (AplicarDiseno).
    QCOMPARE(QSize(v.cliente.ancho, v.cliente.alto), qt->size());
    CompararColor(qt.get(), QPalette::Window, v.fondo);
    QCOMPARE(Q(v.icono), qt->property("icono").toString());
    const auto* dialogo = qobject_cast<const QDialog*>(qt.get());
    QCOMPARE(v.modal, dialogo && dialogo->isModal());

    QStringList enQt, enTabla;
    for (const QWidget* w : qt->findChildren<QWidget*>())
        enQt << w->objectName();
    for (const diseno::Control& c : v.controles)
        enTabla << Q(c.nombre);
    enQt.sort();
    QStringList ordenada = enTabla;
    ordenada.sort();
    QCOMPARE(ordenada, enQt);

    auto orden = [&](const QString& nombre) {
        const QVariant tab = qt->findChild<QWidget*>(nombre)->property("indiceTab");
        return tab.isValid() ? tab.toInt() : std::numeric_limits<int>::max();
    };
    QVERIFY2(std::is_sorted(enTabla.begin(), enTabla.end(),
                 [&](const QString& a, const QString& b) { return orden(a) < orden(b); }),
        qPrintable(enTabla.join(' ')));
}

void TestDiseno::controles_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("nombre");
    for (const diseno::Ventana* v : {&diseno::Principal, &diseno::MsgPuntuacion})
        for (const diseno::Control& c : v->controles)
            QTest::addRow("%s", c.nombre.data()) << Q(v->nombre) << Q(c.nombre);
}

void TestDiseno::controles()
{
    QFETCH(QString, ventana);
    QFETCH(QString, nombre);
    const diseno::Ventana& v = VentanaDe(ventana);
    const diseno::Control& c = diseno::Buscar(v, nombre.toStdString());
    const auto qt = Formulario(ventana);
    auto* w = qt->findChild<QWidget*>(nombre);
    QVERIFY(w);

    QCOMPARE(int(c.clase), ClaseQt(w));
    const QWidget* padre = w->parentWidget();
    QCOMPARE(c.contenedor < 0 ? QString() : Q(v.controles[std::size_t(c.contenedor)].nombre),
        padre == qt.get() ? QString() : padre->objectName());
    QCOMPARE(Rect(c.lugar), w->geometry());
    QCOMPARE(Rect(c.enVentana), QRect(w->mapTo(qt.get(), QPoint(0, 0)), w->size()));
    QCOMPARE(Q(c.texto), TextoQt(w));
    CompararColor(w, QPalette::WindowText, c.colorTexto);
    CompararColor(w, QPalette::Window, c.fondo);
    CompararFuente(w, c.fuente);
    const QVariant tab = w->property("indiceTab");
    QCOMPARE(c.indiceTab, tab.isValid() ? tab.toInt() : -1);
    auto* opcion = qobject_cast<const QRadioButton*>(w);
    QCOMPARE(c.marcada, opcion && opcion->isChecked());
    auto* boton = qobject_cast<const QPushButton*>(w);
    QCOMPARE(c.predeterminado, boton && boton->isDefault());
    QCOMPARE(Q(c.imagen), w->property("imagen").toString());
}

// Each control's number is its own across both windows; a name the design lacks is an error.
void TestDiseno::numeros()
{
    QSet<int> numeros;
    std::size_t controles = 0;
    for (const diseno::Ventana* v : {&diseno::Principal, &diseno::MsgPuntuacion})
        for (const diseno::Control& c : v->controles) {
            numeros.insert(c.id);
            ++controles;
        }
    QCOMPARE(std::size_t(numeros.size()), controles);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, diseno::Buscar(diseno::Principal, "OKButton"));
}

QTEST_MAIN(TestDiseno)
#include "tst_diseno.moc"
