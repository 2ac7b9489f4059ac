/*
 * Table-driven test of diseno::LugarEnPantalla, which takes a window frame and a list of screen
 * work areas and returns where the frame should go. Each row feeds a QRect frame and QRect areas
 * through the D conversion, calls the function, and compares the result, converted back by Q, with
 * the expected QRect.
 */
#include "lugar_en_pantalla.h"

#include <QtTest>

#include <vector>

// Where every front end puts a window whose place does not fit its screen (one rule for all):
// the least move that brings the frame whole into a work area, title bar first.
namespace {

using Areas = std::vector<QRect>;

// Copies field by field from x, y, width and height, never right or bottom, so QRect's inclusive
// right() and bottom() cannot shift a rectangle by one pixel in either direction.
QRect Q(const diseno::Rect& r)
{
    return {r.x, r.y, r.ancho, r.alto};
}

diseno::Rect D(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// A 1920×1080 screen with a 40-pixel panel at the bottom, and a 1280×1024 one to its right whose
// work area loses a 32-pixel panel at the top.
const QRect Uno(0, 0, 1920, 1040);
// Work area y runs from 32 to 1024, since 32 + 992 is 1024, which is the full screen height minus
// the top panel.
const QRect Dos(1920, 32, 1280, 992);

} // namespace

// Lets QTest::addColumn and QFETCH hold a std::vector<QRect> in the data table.
Q_DECLARE_METATYPE(Areas)

class TestLugarEnPantalla : public QObject {
    Q_OBJECT

private slots:
    void lugar_data();
    void lugar();
};

void TestLugarEnPantalla::lugar_data()
{
    QTest::addColumn<QRect>("marco");
    QTest::addColumn<Areas>("areas");
    QTest::addColumn<QRect>("esperado");

    const Areas una{Uno};
    const Areas dos{Uno, Dos};
    QTest::newRow("cabe: no se mueve") << QRect(100, 50, 600, 400) << una << QRect(100, 50, 600, 400);
    QTest::newRow("justo en la esquina") << QRect(1320, 640, 600, 400) << una << QRect(1320, 640, 600, 400);
    // The frame runs 1500 to 2100, past 1920, so x becomes 1920 - 600 = 1320; y is untouched.
    QTest::newRow("sale por la derecha") << QRect(1500, 50, 600, 400) << una << QRect(1320, 50, 600, 400);
    QTest::newRow("sale por abajo, bajo el panel") << QRect(100, 700, 600, 400) << una << QRect(100, 640, 600, 400);
    QTest::newRow("sale por la izquierda") << QRect(-30, 50, 600, 400) << una << QRect(0, 50, 600, 400);
    QTest::newRow("sale por arriba") << QRect(100, -8, 600, 400) << una << QRect(100, 0, 600, 400);
    QTest::newRow("sale por dos bordes") << QRect(1800, 900, 600, 400) << una << QRect(1320, 640, 600, 400);
    QTest::newRow("más ancha que la pantalla: la izquierda dentro")
        << QRect(300, 100, 2000, 400) << una << QRect(0, 100, 2000, 400);
    QTest::newRow("más grande que la pantalla: la barra de título dentro")
        << QRect(200, 300, 2400, 1600) << una << QRect(0, 0, 2400, 1600);
    QTest::newRow("en la segunda pantalla: no se mueve")
        << QRect(2000, 100, 600, 400) << dos << QRect(2000, 100, 600, 400);
    QTest::newRow("sale de la segunda por la derecha: sigue en ella")
        << QRect(2900, 100, 600, 400) << dos << QRect(2600, 100, 600, 400);
    QTest::newRow("sale de la segunda por arriba, bajo su panel")
        << QRect(2000, 10, 600, 400) << dos << QRect(2000, 32, 600, 400);
    // Of 1800 to 2400, 120 pixels lie on the first screen and 480 on the second, so the frame
    // moves onto the second at x = 1920.
    QTest::newRow("entre las dos, más en la segunda: a la segunda")
        << QRect(1800, 100, 600, 400) << dos << QRect(1920, 100, 600, 400);
    QTest::newRow("entre las dos, más en la primera: a la primera")
        << QRect(1500, 100, 600, 400) << dos << QRect(1320, 100, 600, 400);
    // Outside both areas the nearest is the second: x = 3200 - 600 = 2600 and y = 32 + 992 - 400 =
    // 624.
    QTest::newRow("fuera de todas: a la más cercana")
        << QRect(3400, 1200, 600, 400) << dos << QRect(2600, 624, 600, 400);
    QTest::newRow("sin pantallas: no se mueve")
        << QRect(5000, 5000, 600, 400) << Areas{} << QRect(5000, 5000, 600, 400);
}

void TestLugarEnPantalla::lugar()
{
    QFETCH(QRect, marco);
    QFETCH(Areas, areas);
    QFETCH(QRect, esperado);

    std::vector<diseno::Rect> enDiseno;
    for (const QRect& area : areas)
        enDiseno.push_back(D(area));
    // Compares as QRect so that a failure prints both rectangles readably.
    QCOMPARE(Q(diseno::LugarEnPantalla(D(marco), enDiseno)), esperado);
}

QTEST_APPLESS_MAIN(TestLugarEnPantalla)
#include "tst_lugar_en_pantalla.moc"
