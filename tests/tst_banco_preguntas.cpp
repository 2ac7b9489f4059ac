#include "banco_preguntas.h"
#include "comprobar_texto.h"
#include "totales_banco.h"

#include <QtTest>

#include <array>
#include <iterator>
#include <set>
#include <stdexcept>

namespace {

// The points of every entry, answer 1 to answer 3: the one place where the tests write them.
// clang-format off
constexpr std::array<std::array<int, 3>, 40> Puntos{{
    // 1 to 10
    {1, 3, 2}, {3, 2, 1}, {2, 1, 3}, {3, 1, 2}, {1, 2, 3}, {3, 2, 1}, {1, 1, 1}, {2, 1, 3}, {2, 3, 1}, {1, 1, 1},
    // 11 to 20
    {3, 1, 2}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {1, 2, 3}, {1, 3, 2}, {1, 3, 2}, {2, 1, 3}, {3, 1, 2}, {1, 2, 3},
    // 21 to 30
    {3, 2, 1}, {3, 1, 2}, {2, 1, 3}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}, {3, 2, 1}, {1, 2, 3}, {3, 1, 2},
    // 31 to 40
    {3, 2, 1}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}, {3, 2, 1}, {3, 1, 2}, {1, 1, 1},
}};
// clang-format on

std::array<std::string_view, 4> Textos(const EntradaPregunta& e)
{
    return {e.TextoPregunta, e.Respuesta1, e.Respuesta2, e.Respuesta3};
}

std::array<int, 3> PuntosDe(const EntradaPregunta& e)
{
    return {e.Puntos1, e.Puntos2, e.Puntos3};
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
    void puntos();
    void totales();
    void cuarentaEntradas_data();
    void cuarentaEntradas();
};

void TestBancoPreguntas::entrada_data()
{
    QTest::addColumn<int>("k");
    for (int k = 1; k <= NumeroPreguntas; ++k)
        QTest::addRow("entrada %d", k) << k;
}

// Each entry: numbered in display order, texts that keep the text rules and end where a sentence
// ends (a text cut short does not), a question that asks, and three different answers.
void TestBancoPreguntas::entrada()
{
    QFETCH(int, k);
    const EntradaPregunta& e = Entrada(k);

    const QString pregunta = Q(e.TextoPregunta);
    QVERIFY2(pregunta.startsWith(QString("%1. ").arg(k)), qPrintable(pregunta));
    QVERIFY2(pregunta.contains(u'¿') && pregunta.endsWith(u'?'), qPrintable(pregunta));
    for (const std::string_view texto : Textos(e)) {
        const QStringList problemas = comprobar::Problemas(texto);
        QVERIFY2(problemas.isEmpty(), qPrintable(Q(texto) + ": " + problemas.join(", ")));
        QVERIFY2(QString(".?!").contains(Q(texto).back()), qPrintable(Q(texto)));
    }
    QVERIFY(e.Respuesta1 != e.Respuesta2 && e.Respuesta2 != e.Respuesta3 && e.Respuesta1 != e.Respuesta3);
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
    // The sign that is never shown, asked about again in entries 25 and 29.
    fila(15, 0, "15. ¿Qué significa esta señal?");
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
    QCOMPARE(SinNumero(25), SinNumero(15));
    QCOMPARE(SinNumero(29), SinNumero(15));
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        if (k != 15 && k != 25 && k != 29)
            QVERIFY2(SinNumero(k) != SinNumero(15), qPrintable(QString::number(k)));
    }
}

// The points of every entry, as the bank must hold them.
void TestBancoPreguntas::puntos()
{
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const auto esperados = Puntos[static_cast<std::size_t>(k - 1)];
        QVERIFY2(PuntosDe(Entrada(k)) == esperados,
            qPrintable(QString("entrada %1: %2, se esperaban %3")
                           .arg(k)
                           .arg(Lista(PuntosDe(Entrada(k))))
                           .arg(Lista(esperados))));
    }
}

// What the bank's points add up to, summed from the bank: the totals of whole runs that the
// rating's bands are drawn around, and which the other tests take from the bank.
void TestBancoPreguntas::totales()
{
    QList<int> siempreUno;
    std::array<int, 3> notaMaxima{};
    std::set<int> alcanzables{0};
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const auto puntos = PuntosDe(Entrada(k));
        const std::set<int> distintos(puntos.begin(), puntos.end());
        if (distintos == std::set<int>{1})
            siempreUno << k;
        else
            QVERIFY2(distintos == (std::set<int>{1, 2, 3}), qPrintable(QString("entrada %1").arg(k)));
        for (std::size_t i = 0; i < puntos.size(); ++i)
            notaMaxima[i] += puntos[i] == 3;
        std::set<int> siguientes;
        for (const int t : alcanzables)
            for (const int p : puntos)
                siguientes.insert(t + p);
        alcanzables = std::move(siguientes);
    }
    QCOMPARE(Lista(siempreUno), "7, 10, 40");
    QCOMPARE(Lista(notaMaxima), "19, 9, 9");

    QCOMPARE(totales::SiempreLaRespuesta(1), 88);
    QCOMPARE(totales::SiempreLaRespuesta(2), 71);
    QCOMPARE(totales::SiempreLaRespuesta(3), 72);
    QCOMPARE(totales::Minimo(), 40);
    QCOMPARE(totales::Maximo(), 114);
    // Every total in between can be reached too, so every rating band can, and nothing near the
    // 16-bit limit can.
    QCOMPARE(*alcanzables.begin(), totales::Minimo());
    QCOMPARE(*alcanzables.rbegin(), totales::Maximo());
    QCOMPARE(alcanzables.size(), std::size_t{75});
}

void TestBancoPreguntas::cuarentaEntradas_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("existe");
    QTest::newRow("la primera") << 1 << true;
    QTest::newRow("la cuarenta") << 40 << true;
    QTest::newRow("cero") << 0 << false;
    QTest::newRow("cuarenta y uno") << 41 << false;
    QTest::newRow("negativo") << -1 << false;
}

// Entries 1 to 40 and no other.
void TestBancoPreguntas::cuarentaEntradas()
{
    QFETCH(int, k);
    QFETCH(bool, existe);
    if (existe)
        QVERIFY(!Entrada(k).TextoPregunta.empty());
    else
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Entrada(k));
}

QTEST_GUILESS_MAIN(TestBancoPreguntas)
#include "tst_banco_preguntas.moc"
