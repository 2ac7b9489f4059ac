#include "tst_banco_preguntas.h"

#include "banco_preguntas.h"
#include "comprobar_texto.h"

#include <array>
#include <iterator>
#include <stdexcept>

namespace {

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

const char* const NombresCampo[] = {"pregunta", "respuesta 1", "respuesta 2", "respuesta 3"};

} // namespace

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
#include "moc_tst_banco_preguntas.cpp"
