#include "comprobar_texto.h"
#include "totales_banco.h"
#include "veredicto.h"

#include <QtTest>

Q_DECLARE_METATYPE(Veredicto)

class TestVeredicto : public QObject {
    Q_OBJECT

private slots:
    void elegir_data();
    void elegir();
    void textos_data();
    void textos();
    void bajoYMedioDistintos();
};

void TestVeredicto::elegir_data()
{
    QTest::addColumn<int>("puntuacion");
    QTest::addColumn<Veredicto>("veredicto");

    QTest::newRow("mínimo de 16 bits") << -32768 << Veredicto::SuspensoBajo;
    QTest::newRow("negativo") << -1 << Veredicto::SuspensoBajo;
    QTest::newRow("cero") << 0 << Veredicto::SuspensoBajo;
    QTest::newRow("79") << 79 << Veredicto::SuspensoBajo;
    QTest::newRow("80") << 80 << Veredicto::SuspensoMedio;
    QTest::newRow("99") << 99 << Veredicto::SuspensoMedio;
    QTest::newRow("100") << 100 << Veredicto::SuspensoClaro;
    // The totals of the bank's whole runs: the lowest and the highest fall in the outer bands,
    // a player who never touches the options in the middle one.
    QTest::newRow("el mínimo del banco") << totales::Minimo() << Veredicto::SuspensoBajo;
    QTest::newRow("siempre la primera") << totales::SiempreLaRespuesta(1) << Veredicto::SuspensoMedio;
    QTest::newRow("siempre la segunda") << totales::SiempreLaRespuesta(2) << Veredicto::SuspensoBajo;
    QTest::newRow("siempre la tercera") << totales::SiempreLaRespuesta(3) << Veredicto::SuspensoBajo;
    QTest::newRow("el máximo del banco") << totales::Maximo() << Veredicto::SuspensoClaro;
    QTest::newRow("máximo de 16 bits") << 32767 << Veredicto::SuspensoClaro;
}

void TestVeredicto::elegir()
{
    QFETCH(int, puntuacion);
    QFETCH(Veredicto, veredicto);
    QCOMPARE(ElegirVeredicto(static_cast<std::int16_t>(puntuacion)), veredicto);
}

void TestVeredicto::textos_data()
{
    QTest::addColumn<Veredicto>("veredicto");
    QTest::addColumn<QString>("prefijo");

    QTest::newRow("SuspensoBajo") << Veredicto::SuspensoBajo << "SUSPENSO - ";
    QTest::newRow("SuspensoMedio") << Veredicto::SuspensoMedio << "SUSPENSO - ";
    QTest::newRow("SuspensoClaro") << Veredicto::SuspensoClaro << "SUSPENSO CLARO - ";
}

// Every rating is a fail and says so first; the rest must fit the dialog's label, which
// tst_textos_caben measures.
void TestVeredicto::textos()
{
    QFETCH(Veredicto, veredicto);
    QFETCH(QString, prefijo);

    const std::string_view texto = TextoVeredicto(veredicto);
    QVERIFY2(comprobar::Problemas(texto).isEmpty(), qPrintable(comprobar::Problemas(texto).join(", ")));
    const QString decodificado = comprobar::Decodificar(texto);
    QVERIFY2(decodificado.startsWith(prefijo), qPrintable(decodificado));
    // Something after the prefix, and not cut off in mid-sentence.
    QVERIFY2(
        decodificado.size() > prefijo.size() && QString(".?!").contains(decodificado.back()), qPrintable(decodificado));
}

// Bajo and Medio share their prefix: only the whole texts tell them apart.
void TestVeredicto::bajoYMedioDistintos()
{
    QVERIFY(TextoVeredicto(Veredicto::SuspensoBajo) != TextoVeredicto(Veredicto::SuspensoMedio));
}

QTEST_GUILESS_MAIN(TestVeredicto)
#include "tst_veredicto.moc"
