#include "banco_preguntas.h"
#include "comprobar_texto.h"

#include <QtTest>

#include <array>
#include <set>
#include <stdexcept>

namespace {

// The design of every entry: the lengths of its four texts in characters and its points.
struct Diseno {
    int k;
    std::array<int, 4> longitudes;
    std::array<int, 3> puntos;
};

constexpr std::array<Diseno, 40> Disenos{{
    {1, {33, 12, 13, 3}, {1, 3, 2}},
    {2, {369, 64, 142, 3}, {3, 2, 1}},
    {3, {230, 176, 117, 120}, {2, 1, 3}},
    {4, {119, 11, 66, 58}, {3, 1, 2}},
    {5, {297, 24, 50, 47}, {1, 2, 3}},
    {6, {116, 23, 25, 12}, {3, 2, 1}},
    {7, {119, 53, 48, 126}, {1, 1, 1}},
    {8, {85, 41, 76, 79}, {2, 1, 3}},
    {9, {172, 36, 29, 30}, {2, 3, 1}},
    {10, {62, 3, 8, 27}, {1, 1, 1}},
    {11, {132, 127, 35, 107}, {3, 1, 2}},
    {12, {276, 171, 99, 192}, {3, 2, 1}},
    {13, {177, 30, 41, 14}, {3, 1, 2}},
    {14, {87, 65, 37, 65}, {2, 3, 1}},
    {15, {30, 6, 4, 15}, {1, 2, 3}},
    {16, {170, 22, 51, 150}, {1, 3, 2}},
    {17, {108, 13, 45, 6}, {1, 3, 2}},
    {18, {86, 11, 56, 16}, {2, 1, 3}},
    {19, {90, 56, 53, 134}, {3, 1, 2}},
    {20, {356, 15, 24, 41}, {1, 2, 3}},
    {21, {71, 19, 27, 107}, {3, 2, 1}},
    {22, {106, 12, 65, 44}, {3, 1, 2}},
    {23, {140, 35, 66, 20}, {2, 1, 3}},
    {24, {81, 6, 15, 9}, {2, 1, 3}},
    {25, {30, 27, 34, 22}, {2, 3, 1}},
    {26, {121, 41, 26, 92}, {3, 1, 2}},
    {27, {55, 14, 39, 28}, {3, 2, 1}},
    {28, {229, 50, 54, 39}, {3, 2, 1}},
    {29, {30, 58, 46, 69}, {1, 2, 3}},
    {30, {87, 136, 161, 47}, {3, 1, 2}},
    {31, {95, 6, 8, 33}, {3, 2, 1}},
    {32, {122, 22, 23, 3}, {3, 2, 1}},
    {33, {194, 43, 109, 22}, {3, 1, 2}},
    {34, {60, 107, 44, 62}, {2, 3, 1}},
    {35, {177, 72, 48, 29}, {3, 1, 2}},
    {36, {202, 11, 87, 37}, {2, 3, 1}},
    {37, {79, 19, 55, 34}, {1, 3, 2}},
    {38, {49, 30, 38, 54}, {3, 2, 1}},
    {39, {67, 30, 91, 50}, {3, 1, 2}},
    {40, {70, 43, 59, 87}, {1, 1, 1}},
}};

std::array<std::string_view, 4> Textos(const EntradaPregunta& e)
{
    return {e.TextoPregunta, e.Respuesta1, e.Respuesta2, e.Respuesta3};
}

QString Q(std::string_view texto)
{
    return comprobar::Decodificar(texto);
}

// The text of a question after its number prefix "k. ".
QString SinNumero(int k)
{
    return Q(Entrada(k).TextoPregunta).mid(QString::number(k).size() + 2);
}

} // namespace

class TestBancoPreguntas : public QObject {
    Q_OBJECT

private slots:
    void entrada_data();
    void entrada();
    void primeraEntrada();
    void respuestasQueSeRepiten();
    void preguntasDeLaSenal();
    void erratasYReferencias();
    void notaMaximaPorRespuesta();
    void totalesAlcanzables();
    void fueraDeRango_data();
    void fueraDeRango();
};

void TestBancoPreguntas::entrada_data()
{
    QTest::addColumn<int>("k");
    for (const Diseno& d : Disenos)
        QTest::addRow("entrada %d", d.k) << d.k;
}

// Each entry: numbered in display order, texts of about the designed length that keep the text
// rules, three different answers, and the designed points.
void TestBancoPreguntas::entrada()
{
    QFETCH(int, k);
    const Diseno& d = Disenos[static_cast<std::size_t>(k - 1)];
    QCOMPARE(d.k, k);
    const EntradaPregunta& e = Entrada(k);

    QVERIFY2(Q(e.TextoPregunta).startsWith(QString("%1. ").arg(k)), qPrintable(Q(e.TextoPregunta)));
    const auto textos = Textos(e);
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const QStringList problemas = comprobar::Problemas(textos[i]);
        QVERIFY2(problemas.isEmpty(), qPrintable(Q(textos[i]) + ": " + problemas.join(", ")));
        const auto longitud = comprobar::Caracteres(textos[i]);
        QVERIFY2(comprobar::LongitudCercana(longitud, d.longitudes[i]),
            qPrintable(QString("texto %1 tiene %2 caracteres, se esperaban unos %3: %4")
                           .arg(i)
                           .arg(longitud)
                           .arg(d.longitudes[i])
                           .arg(Q(textos[i]))));
    }
    QVERIFY(e.Respuesta1 != e.Respuesta2 && e.Respuesta2 != e.Respuesta3 && e.Respuesta1 != e.Respuesta3);

    QCOMPARE(e.Puntos1, d.puntos[0]);
    QCOMPARE(e.Puntos2, d.puntos[1]);
    QCOMPARE(e.Puntos3, d.puntos[2]);
    const std::set<int> puntos{e.Puntos1, e.Puntos2, e.Puntos3};
    const bool siempreUno = k == 7 || k == 10 || k == 40;
    const std::set<int> esperados = siempreUno ? std::set<int>{1} : std::set<int>{1, 2, 3};
    QCOMPARE(puntos, esperados);
}

void TestBancoPreguntas::primeraEntrada()
{
    const EntradaPregunta& e = Entrada(1);
    QCOMPARE(Q(e.TextoPregunta), "1. ¿Para qué sirve el acelerador?");
    QCOMPARE(Q(e.Respuesta1), "Para Frenar.");
    QCOMPARE(Q(e.Respuesta2), "Para Pisarlo.");
    QCOMPARE(Q(e.Respuesta3), "No.");
}

void TestBancoPreguntas::respuestasQueSeRepiten()
{
    QCOMPARE(Q(Entrada(1).Respuesta3), "No.");
    QCOMPARE(Q(Entrada(32).Respuesta3), "No.");
    QCOMPARE(Q(Entrada(2).Respuesta3), "Sí.");
    QCOMPARE(Q(Entrada(10).Respuesta1), "Sí.");
}

void TestBancoPreguntas::preguntasDeLaSenal()
{
    QCOMPARE(SinNumero(15), "¿Qué significa esta señal?");
    QCOMPARE(SinNumero(25), SinNumero(15));
    QCOMPARE(SinNumero(29), SinNumero(15));
    for (int k = 1; k <= 40; ++k) {
        if (k != 15 && k != 25 && k != 29)
            QVERIFY2(SinNumero(k) != SinNumero(15), qPrintable(QString::number(k)));
    }
    QVERIFY(Q(Entrada(39).Respuesta3).contains("señales invisibles"));
}

void TestBancoPreguntas::erratasYReferencias()
{
    // The misspelt wheel belongs to the content, and its third answer points it out.
    QVERIFY(Q(Entrada(27).TextoPregunta).contains("rudea"));
    QVERIFY(!Q(Entrada(27).TextoPregunta).contains("rueda"));
    QVERIFY(Q(Entrada(27).Respuesta3).contains("rueda"));
    QVERIFY(Q(Entrada(27).Respuesta3).contains("rudea"));
    // "Yo tampoco fumo" only makes sense after "Yo no fumo".
    QCOMPARE(Q(Entrada(18).Respuesta1), "Yo no fumo.");
    QCOMPARE(Q(Entrada(18).Respuesta3), "Yo tampoco fumo.");
    QCOMPARE(Q(Entrada(31).Respuesta3), "Las dos respuestas son correctas.");
    QVERIFY(Q(Entrada(11).Respuesta2).startsWith("Lo mismo"));
    QVERIFY(Q(Entrada(25).Respuesta2).contains("la de antes"));
    QVERIFY(Q(Entrada(17).Respuesta2).contains("hache"));
    QCOMPARE(Q(Entrada(17).Respuesta3), "Sin H.");
}

void TestBancoPreguntas::notaMaximaPorRespuesta()
{
    std::array<int, 3> maximos{};
    for (int k = 1; k <= 40; ++k) {
        const EntradaPregunta& e = Entrada(k);
        if (e.Puntos1 == 3)
            ++maximos[0];
        if (e.Puntos2 == 3)
            ++maximos[1];
        if (e.Puntos3 == 3)
            ++maximos[2];
    }
    QCOMPARE(maximos, (std::array<int, 3>{19, 9, 9}));
}

// Every total from 40 to 114 can be reached, so every rating band can be reached, and nothing
// near the 16-bit limit can.
void TestBancoPreguntas::totalesAlcanzables()
{
    std::set<int> totales{0};
    for (int k = 1; k <= 40; ++k) {
        const EntradaPregunta& e = Entrada(k);
        std::set<int> siguientes;
        for (const int t : totales)
            for (const int p : {e.Puntos1, e.Puntos2, e.Puntos3})
                siguientes.insert(t + p);
        totales = std::move(siguientes);
    }
    std::set<int> esperados;
    for (int t = 40; t <= 114; ++t)
        esperados.insert(t);
    QCOMPARE(totales, esperados);
}

void TestBancoPreguntas::fueraDeRango_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("cero") << 0;
    QTest::newRow("cuarenta y uno") << 41;
    QTest::newRow("negativo") << -1;
}

void TestBancoPreguntas::fueraDeRango()
{
    QFETCH(int, k);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Entrada(k));
}

QTEST_GUILESS_MAIN(TestBancoPreguntas)
#include "tst_banco_preguntas.moc"
