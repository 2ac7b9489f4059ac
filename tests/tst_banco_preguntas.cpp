#include "banco_preguntas.h"
#include "comprobar_texto.h"

#include <QtTest>

#include <array>
#include <iterator>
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

// "19, 9, 9": numbers as a failing comparison should print them.
QString Lista(const auto& numeros)
{
    QStringList lista;
    for (const int n : numeros)
        lista << QString::number(n);
    return lista.join(", ");
}

const char* const NombresCampo[] = {"pregunta", "respuesta 1", "respuesta 2", "respuesta 3"};

} // namespace

class TestBancoPreguntas : public QObject {
    Q_OBJECT

private slots:
    void entrada_data();
    void entrada();
    void longitudesExtremas();
    void textosExactos_data();
    void textosExactos();
    void preguntasDeLaSenal();
    void puntosDelDiseno();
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
}

// The lengths the windows are sized for, exactly: questions of 30 to 369 characters, the longest
// entry 2's and the next entry 20's, the shortest those of entries 15, 25 and 29; answers of 3 to
// 192 characters, the longest the third of entry 12.
void TestBancoPreguntas::longitudesExtremas()
{
    // Length -> the texts of that length, in ascending order of length.
    QMap<int, QStringList> preguntas;
    QMap<int, QStringList> respuestas;
    const auto caracteres = [](std::string_view t) { return static_cast<int>(comprobar::Caracteres(t)); };
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const auto textos = Textos(Entrada(k));
        preguntas[caracteres(textos[0])] << QString::number(k);
        for (std::size_t i = 1; i < textos.size(); ++i)
            respuestas[caracteres(textos[i])] << QString("%1 de la %2").arg(NombresCampo[i]).arg(k);
    }

    QCOMPARE(preguntas.lastKey(), 369);
    QCOMPARE(preguntas.last(), QStringList{"2"});
    const auto segunda = std::prev(preguntas.cend(), 2);
    QCOMPARE(segunda.key(), 356);
    QCOMPARE(segunda.value(), QStringList{"20"});
    QCOMPARE(preguntas.firstKey(), 30);
    QCOMPARE(preguntas.first(), (QStringList{"15", "25", "29"}));

    QCOMPARE(respuestas.lastKey(), 192);
    QCOMPARE(respuestas.last(), QStringList{"respuesta 3 de la 12"});
    QVERIFY2(respuestas.firstKey() >= 3, qPrintable(respuestas.first().join(", ")));
}

void TestBancoPreguntas::textosExactos_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("campo");
    QTest::addColumn<QString>("esperado");

    const auto fila = [](int k, int campo, const char* esperado) {
        QTest::addRow("%d, %s", k, NombresCampo[campo]) << k << campo << QString::fromUtf8(esperado);
    };
    // The first entry, as the first press shows it.
    fila(1, 0, "1. ¿Para qué sirve el acelerador?");
    fila(1, 1, "Para Frenar.");
    fila(1, 2, "Para Pisarlo.");
    fila(1, 3, "No.");
    // The short answers that recur.
    fila(32, 3, "No.");
    fila(2, 3, "Sí.");
    fila(10, 1, "Sí.");
    // The misspelt wheel belongs to the content, and the third answer points it out.
    fila(27, 0, "27. ¿Es obligatorio llevar siempre una rudea de repuesto?");
    fila(27, 3, "Se dice `rueda´, no `rudea´.");
    // Answers that only make sense after another answer or an earlier entry.
    fila(11, 2, "Lo mismo, pero con los ojos abiertos.");
    fila(17, 2, "¿`Me la suda´ se escribe con hache o sin hache?");
    fila(17, 3, "Sin H.");
    fila(18, 1, "Yo no fumo.");
    fila(18, 3, "Yo tampoco fumo.");
    fila(25, 2, "Lo mismo que la de antes: ni idea.");
    fila(31, 3, "Las dos respuestas son correctas.");
    fila(39, 3, "¿Ya no hay más preguntas de señales invisibles?");
}

void TestBancoPreguntas::textosExactos()
{
    QFETCH(int, k);
    QFETCH(int, campo);
    QFETCH(QString, esperado);
    QCOMPARE(Q(Textos(Entrada(k))[static_cast<std::size_t>(campo)]), esperado);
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
}

// What the designed points add up to. `entrada` holds the bank to the design's points, so these
// are checked on the design itself: an edit of the design that breaks one of them fails here.
void TestBancoPreguntas::puntosDelDiseno()
{
    QList<int> siempreUno;
    std::array<int, 3> notaMaxima{};
    std::array<int, 3> siempreLaMisma{};
    std::set<int> totales{0};
    for (const Diseno& d : Disenos) {
        const std::set<int> distintos(d.puntos.begin(), d.puntos.end());
        if (distintos == std::set<int>{1})
            siempreUno << d.k;
        else
            QVERIFY2(distintos == (std::set<int>{1, 2, 3}), qPrintable(QString("entrada %1").arg(d.k)));
        for (std::size_t i = 0; i < d.puntos.size(); ++i) {
            notaMaxima[i] += d.puntos[i] == 3;
            siempreLaMisma[i] += d.puntos[i];
        }
        std::set<int> siguientes;
        for (const int t : totales)
            for (const int p : d.puntos)
                siguientes.insert(t + p);
        totales = std::move(siguientes);
    }
    QCOMPARE(Lista(siempreUno), "7, 10, 40");
    QCOMPARE(Lista(notaMaxima), "19, 9, 9");
    QCOMPARE(Lista(siempreLaMisma), "88, 71, 72");
    // Every total from 40 to 114 can be reached, so every rating band can be reached, and nothing
    // near the 16-bit limit can.
    QCOMPARE(*totales.begin(), 40);
    QCOMPARE(*totales.rbegin(), 114);
    QCOMPARE(totales.size(), std::size_t{75});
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
