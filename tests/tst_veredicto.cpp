/*
 * Tests how a 16-bit score picks a verdict and what each verdict's text holds. `elegir` runs once
 * per row of `elegir_data`, and the rows sit on both sides of each cut: 79 and 80, 99 and 100,
 * plus the type's limits. `textos` checks each verdict's text three ways: `comprobar::Problemas`
 * finds nothing, the decoded text starts with the row's prefix, and its character count is near
 * the row's length.
 */
#include "comprobar_texto.h"
#include "veredicto.h"

#include <QtTest>

// Lets `Veredicto` be a QTest column type and a `QFETCH` target.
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
    QTest::newRow("mínimo del test") << 40 << Veredicto::SuspensoBajo;
    QTest::newRow("79") << 79 << Veredicto::SuspensoBajo;
    QTest::newRow("80") << 80 << Veredicto::SuspensoMedio;
    QTest::newRow("88") << 88 << Veredicto::SuspensoMedio;
    QTest::newRow("99") << 99 << Veredicto::SuspensoMedio;
    QTest::newRow("100") << 100 << Veredicto::SuspensoClaro;
    QTest::newRow("máximo del test") << 114 << Veredicto::SuspensoClaro;
    QTest::newRow("máximo de 16 bits") << 32767 << Veredicto::SuspensoClaro;
}

void TestVeredicto::elegir()
{
    QFETCH(int, puntuacion);
    QFETCH(Veredicto, veredicto);
    // The column is an `int`, so it is narrowed here. The rows at -32768 and 32767 are the
    // `int16_t` limits, so no row changes value in the cast.
    QCOMPARE(ElegirVeredicto(static_cast<std::int16_t>(puntuacion)), veredicto);
}

void TestVeredicto::textos_data()
{
    QTest::addColumn<Veredicto>("veredicto");
    QTest::addColumn<QString>("prefijo");
    QTest::addColumn<int>("longitud");

    QTest::newRow("SuspensoBajo") << Veredicto::SuspensoBajo << "SUSPENSO - " << 211;
    QTest::newRow("SuspensoMedio") << Veredicto::SuspensoMedio << "SUSPENSO - " << 210;
    QTest::newRow("SuspensoClaro") << Veredicto::SuspensoClaro << "SUSPENSO CLARO - " << 219;
}

void TestVeredicto::textos()
{
    QFETCH(Veredicto, veredicto);
    QFETCH(QString, prefijo);
    QFETCH(int, longitud);

    const std::string_view texto = TextoVeredicto(veredicto);
    // On failure, the message lists every problem found, joined by commas.
    QVERIFY2(comprobar::Problemas(texto).isEmpty(), qPrintable(comprobar::Problemas(texto).join(", ")));
    QVERIFY(comprobar::Decodificar(texto).startsWith(prefijo));
    // The length is checked as near rather than exact, and a failure prints the actual count.
    QVERIFY2(comprobar::LongitudCercana(comprobar::Caracteres(texto), longitud),
        qPrintable(QString::number(comprobar::Caracteres(texto))));
}

// Bajo and Medio share their prefix: only the whole texts tell them apart.
void TestVeredicto::bajoYMedioDistintos()
{
    QVERIFY(TextoVeredicto(Veredicto::SuspensoBajo) != TextoVeredicto(Veredicto::SuspensoMedio));
}

QTEST_GUILESS_MAIN(TestVeredicto)
#include "tst_veredicto.moc"
