/*
 * Checks the design tables `diseno::Principal` and `diseno::MsgPuntuacion` against fixed expected
 * values. `ventanas` pins each window's own properties. `controles_data` supplies one row per
 * control and `controles` finds that control by name through `diseno::Buscar`, in the window
 * `VentanaDe` picks, then compares every field. `soloEstosControles` checks which controls exist,
 * their order and their ids. Colours go through the local `Color`, so the highlighted kind
 * compares as one fixed value.
 */
#include "diseno_pruebas.h"

#include <QColor>
#include <QRect>
#include <QtTest>

// The windows' designs as the build reads them from the Qt Designer files: every front end is
// built from this table, so here it is pinned, control by control, to the design.
namespace {

// Fixed RGB colours of the design; a table colour that differs in any channel fails the
// comparison.
const QColor AzulOscuro(0x00, 0x33, 0x66);
const QColor AmarilloClaro(0xFF, 0xFF, 0x80);
const QColor Ambar(0xF9, 0xAB, 0x1F);
// Stand-ins for the colours that are no fixed RGB.
const QColor Resaltado(Qt::color1);
// A default-constructed, invalid `QColor`, so a row expecting it passes only if the table's colour
// converts to an invalid colour as well.
const QColor Estandar;

using disenopruebas::Q;
using disenopruebas::Rect;

// The highlighted kind becomes `Resaltado` here and every other kind goes through
// `disenopruebas::Color`, so a row expecting `Resaltado` matches only a table colour of the
// highlighted kind.
QColor Color(const diseno::Color& c)
{
    return c.tipo == diseno::TipoColor::Resaltado ? Resaltado : disenopruebas::Color(c);
}

// Any name but "Principal", the empty one included, selects the dialog's design; the rows use only
// these two names.
const diseno::Ventana& VentanaDe(const QString& nombre)
{
    return nombre == "Principal" ? diseno::Principal : diseno::MsgPuntuacion;
}

} // namespace

class TestDiseno : public QObject {
    Q_OBJECT

private slots:
    void ventanas();
    void controles_data();
    void controles();
    void soloEstosControles();
};

// The main window is the only one with an icon, and the rating dialog the only modal one.
void TestDiseno::ventanas()
{
    QCOMPARE(Q(diseno::Principal.titulo), "Test POfesioná de zumbalandia.es Nº1");
    QCOMPARE(Rect(diseno::Principal.cliente), QRect(222, 169, 591, 394));
    QCOMPARE(Color(diseno::Principal.fondo), AzulOscuro);
    QCOMPARE(Q(diseno::Principal.icono), "principal.ico");
    QVERIFY(!diseno::Principal.modal);

    QCOMPARE(Q(diseno::MsgPuntuacion.titulo), "VALORACIÓN DEL TEST");
    QCOMPARE(Rect(diseno::MsgPuntuacion.cliente), QRect(308, 278, 402, 213));
    QCOMPARE(Color(diseno::MsgPuntuacion.fondo), AzulOscuro);
    QVERIFY(diseno::MsgPuntuacion.icono.empty());
    QVERIFY(diseno::MsgPuntuacion.modal);
}

void TestDiseno::controles_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("clase");
    QTest::addColumn<QString>("contenedor"); // empty: the client area
    QTest::addColumn<QRect>("lugar");
    QTest::addColumn<QRect>("enVentana");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("familia"); // empty: the toolkit's default dialog font
    QTest::addColumn<double>("puntos");
    QTest::addColumn<bool>("negrita");
    QTest::addColumn<QColor>("colorTexto");
    QTest::addColumn<QColor>("fondo");
    // A negative index marks a control with no tab index.
    QTest::addColumn<int>("indiceTab");

    using C = diseno::Clase;
    const QString p = "Principal", m = "MsgPuntuacion";
    // Places are the design's twips divided by 15.
    QTest::newRow("Frame3") << p << "Frame3" << int(C::Marco) << "" << QRect(16, 200, 561, 153)
                            << QRect(16, 200, 561, 153) << " Respuestas "
                            << "" << 0.0 << false << AmarilloClaro << AzulOscuro << 5;
    // `enVentana` adds the container's window position to `lugar`: Option1 at (16, 16) inside
    // Frame3 at (16, 200) is at (32, 216) in the window.
    QTest::newRow("Option1") << p << "Option1" << int(C::Opcion) << "Frame3" << QRect(16, 16, 537, 41)
                             << QRect(32, 216, 537, 41) << "Option1"
                             << "Comic Sans MS" << 9.0 << false << Resaltado << AzulOscuro << 8;
    QTest::newRow("Option2") << p << "Option2" << int(C::Opcion) << "Frame3" << QRect(16, 56, 529, 41)
                             << QRect(32, 256, 529, 41) << "Option2"
                             << "Comic Sans MS" << 9.0 << false << Resaltado << AzulOscuro << 7;
    QTest::newRow("Option3") << p << "Option3" << int(C::Opcion) << "Frame3" << QRect(16, 96, 537, 49)
                             << QRect(32, 296, 537, 49) << "Option3"
                             << "Comic Sans MS" << 9.0 << false << Resaltado << AzulOscuro << 6;
    QTest::newRow("Tets") << p << "Tets" << int(C::Contenedor) << "" << QRect(0, 8, 577, 185) << QRect(0, 8, 577, 185)
                          << ""
                          << "" << 0.0 << false << Estandar << AzulOscuro << 2;
    // Tets sits at (0, 8), so Frame1 at (456, 16) inside it is at (456, 24).
    QTest::newRow("Frame1") << p << "Frame1" << int(C::Marco) << "Tets" << QRect(456, 16, 121, 169)
                            << QRect(456, 24, 121, 169) << ""
                            << "" << 0.0 << false << Estandar << AzulOscuro << 9;
    // The only control with no tab index, so `soloEstosControles` lets it come last.
    QTest::newRow("Imagen") << p << "Imagen" << int(C::Imagen) << "Frame1" << QRect(32, 16, 69, 150)
                            << QRect(488, 40, 69, 150) << ""
                            << "" << 0.0 << false << Estandar << Estandar << -1;
    QTest::newRow("Pregunta") << p << "Pregunta" << int(C::Marco) << "Tets" << QRect(16, 16, 433, 169)
                              << QRect(16, 24, 433, 169) << " Pregunta "
                              << "" << 0.0 << false << AmarilloClaro << AzulOscuro << 3;
    // Nested two levels: (72, 24) inside Pregunta, which is at (16, 24) in the window, gives (88,
    // 48).
    QTest::newRow("Etiqueta") << p << "Etiqueta" << int(C::Etiqueta) << "Pregunta" << QRect(72, 24, 305, 137)
                              << QRect(88, 48, 305, 137) << "Etiqueta"
                              << "Comic Sans MS" << 9.0 << true << Ambar << AzulOscuro << 4;
    QTest::newRow("Boton") << p << "Boton" << int(C::Boton) << "" << QRect(248, 360, 81, 23) << QRect(248, 360, 81, 23)
                           << "&Empezar"
                           << "Comic Sans MS" << 9.75 << true << Estandar << Estandar << 0;
    QTest::newRow("LbPuntuacion") << p << "LbPuntuacion" << int(C::Etiqueta) << "" << QRect(448, 352, 121, 25)
                                  << QRect(448, 352, 121, 25) << "Puntuación Actual: 0"
                                  << "Arial" << 8.25 << true << Resaltado << AzulOscuro << 1;
    QTest::newRow("Resultado") << m << "Resultado" << int(C::Marco) << "" << QRect(40, 16, 321, 161)
                               << QRect(40, 16, 321, 161) << "Resultado"
                               << "" << 0.0 << false << AmarilloClaro << AzulOscuro << 1;
    QTest::newRow("LbPuntuac") << m << "LbPuntuac" << int(C::Etiqueta) << "Resultado" << QRect(8, 24, 305, 129)
                               << QRect(48, 40, 305, 129) << "INTERVALO"
                               << "Comic Sans MS" << 8.25 << false << Resaltado << AzulOscuro << 2;
    QTest::newRow("OKButton") << m << "OKButton" << int(C::Boton) << "" << QRect(160, 184, 81, 25)
                              << QRect(160, 184, 81, 25) << "&Aceptar"
                              << "Comic Sans MS" << 8.25 << false << Estandar << Estandar << 0;
}

void TestDiseno::controles()
{
    QFETCH(QString, ventana);
    QFETCH(QString, nombre);
    QFETCH(int, clase);
    QFETCH(QString, contenedor);
    QFETCH(QRect, lugar);
    QFETCH(QRect, enVentana);
    QFETCH(QString, texto);
    QFETCH(QString, familia);
    QFETCH(double, puntos);
    QFETCH(bool, negrita);
    QFETCH(QColor, colorTexto);
    QFETCH(QColor, fondo);
    QFETCH(int, indiceTab);

    const diseno::Ventana& v = VentanaDe(ventana);
    const diseno::Control& c = diseno::Buscar(v, nombre.toStdString());
    QCOMPARE(int(c.clase), clase);
    // A negative container index means the client area, compared as the empty string the rows use
    // for it.
    QCOMPARE(c.contenedor < 0 ? QString() : Q(v.controles[std::size_t(c.contenedor)].nombre), contenedor);
    QCOMPARE(Rect(c.lugar), lugar);
    QCOMPARE(Rect(c.enVentana), enVentana);
    QCOMPARE(Q(c.texto), texto);
    QCOMPARE(Q(c.fuente.familia), familia);
    QCOMPARE(c.fuente.puntos, puntos);
    QCOMPARE(c.fuente.negrita, negrita);
    QCOMPARE(Color(c.colorTexto), colorTexto);
    QCOMPARE(Color(c.fondo), fondo);
    QCOMPARE(c.indiceTab, indiceTab);
    // The first answer is the one selected at creation; the dialog's button is the one Enter presses.
    QCOMPARE(c.marcada, nombre == "Option1");
    QCOMPARE(c.predeterminado, nombre == "OKButton");
    // Only Imagen carries an image file; every other control must have an empty one.
    QCOMPARE(Q(c.imagen), nombre == "Imagen" ? "imagen.gif" : "");
}

// Eleven controls in the main window, three in the dialog, listed in the window's tab order (the
// controls with no tab index last), which every front end follows without sorting; each with its
// own number.
void TestDiseno::soloEstosControles()
{
    QStringList principal, dialogo;
    QSet<int> numeros;
    for (const auto* v : {&diseno::Principal, &diseno::MsgPuntuacion})
        for (std::size_t i = 0; i < v->controles.size(); ++i) {
            const diseno::Control& c = v->controles[i];
            (v == &diseno::Principal ? principal : dialogo) << Q(c.nombre);
            // A control with a tab index must follow one whose index is non-negative and smaller,
            // so once a negative index appears only negatives may follow. In the main window this
            // accepts 0 to 9 from Boton to Frame1, then Imagen with -1.
            if (i > 0) {
                const int anterior = v->controles[i - 1].indiceTab;
                QVERIFY2(c.indiceTab < 0 || (anterior >= 0 && anterior < c.indiceTab), qPrintable(Q(c.nombre)));
            }
            // Ids are gathered across both windows, so 14 distinct values mean no id is shared
            // even between the two windows.
            numeros.insert(c.id);
        }
    QCOMPARE(principal,
        QStringList({"Boton", "LbPuntuacion", "Tets", "Pregunta", "Etiqueta", "Frame3", "Option3", "Option2", "Option1",
            "Frame1", "Imagen"}));
    QCOMPARE(dialogo, QStringList({"OKButton", "Resultado", "LbPuntuac"}));
    QCOMPARE(numeros.size(), 14);
    // `Buscar` searches only the given window: the dialog's button is not found in the main window
    // and it throws.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, diseno::Buscar(diseno::Principal, "OKButton"));
}

// The checks only read the design table and build `QColor` and `QRect` values, so no widget is
// ever created.
QTEST_GUILESS_MAIN(TestDiseno)
#include "tst_diseno.moc"
