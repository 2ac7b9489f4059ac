#include "anuncio.h"
#include "diseno_ventanas.h"
#include "mostrado.h"

#include <QtTest>

#include <string>
#include <vector>

// The record of what the main window shows, which every front end writes as it changes the window,
// and the rule of what a screen reader is told after each press, which the desktop program, the
// page and the Windows program take from it: the pieces in their order, the score only when it
// changes, one announcement a press.
class TestAnuncio : public QObject {
    Q_OBJECT

private slots:
    void mostradoAlCrearse();
    void mostradoTrasCadaOperacion();
    void trasPulsar_data();
    void trasPulsar();
    void laPuntuacionSoloCuandoCambia();
};

namespace {

constexpr ControlTest Controles[] = {ControlTest::Imagen, ControlTest::Boton, ControlTest::LbPuntuacion,
    ControlTest::Etiqueta, ControlTest::Option1, ControlTest::Option2, ControlTest::Option3};

QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// "control text" a piece, as one line each.
QString Lineas(const std::vector<anuncio::Pieza>& piezas)
{
    QStringList lineas;
    for (const anuncio::Pieza& p : piezas)
        lineas << Q(NombreControl(p.control)) + " " + Q(p.texto);
    return lineas.join('\n');
}

// The window as a question leaves it.
void Pregunta(Mostrado& m)
{
    m.FijarTexto(ControlTest::Etiqueta, "1. ¿Para qué sirve el acelerador?");
    m.FijarTexto(ControlTest::Option1, "Para Frenar");
    m.FijarTexto(ControlTest::Option2, "Para Pisarlo.");
    m.FijarTexto(ControlTest::Option3, "No");
    m.FijarTexto(ControlTest::LbPuntuacion, "Puntuación Actual: 0");
}

} // namespace

// Before the load event the window shows its design: every text as the design has it, every
// control on show, nothing changed yet.
void TestAnuncio::mostradoAlCrearse()
{
    Mostrado m;
    for (ControlTest control : Controles) {
        QCOMPARE(Q(m.Texto(control)), Q(diseno::Buscar(diseno::Principal, NombreControl(control)).texto));
        QVERIFY(m.Visible(control));
    }
    QVERIFY(!m.Cambiado());
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, m.FijarTexto(static_cast<ControlTest>(7), "x"));
}

// Each operation changes its control alone; what a screen reader is told changes with a text or
// with a control other than the picture coming or going, and is reported once.
void TestAnuncio::mostradoTrasCadaOperacion()
{
    Mostrado m;
    m.FijarTexto(ControlTest::Option2, "Segunda");
    QCOMPARE(Q(m.Texto(ControlTest::Option2)), QString("Segunda"));
    QCOMPARE(Q(m.Texto(ControlTest::Option1)), Q(diseno::Buscar(diseno::Principal, "Option1").texto));
    QVERIFY(m.Cambiado());
    QVERIFY(!m.Cambiado());

    m.FijarVisible(ControlTest::Imagen, false);
    QVERIFY(!m.Visible(ControlTest::Imagen));
    QVERIFY(!m.Cambiado());

    m.FijarVisible(ControlTest::LbPuntuacion, false);
    QVERIFY(!m.Visible(ControlTest::LbPuntuacion));
    QVERIFY(m.Visible(ControlTest::Option3));
    QVERIFY(m.Cambiado());
    m.FijarVisible(ControlTest::LbPuntuacion, true);
    QVERIFY(m.Visible(ControlTest::LbPuntuacion));
    QVERIFY(m.Cambiado());
}

void TestAnuncio::trasPulsar_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("piezas");
    QTest::addColumn<QString>("frase");
    QTest::newRow("una pregunta: la pregunta, las respuestas en su orden, la puntuación")
        << 0
        << "Etiqueta 1. ¿Para qué sirve el acelerador?\nOption1 Para Frenar\nOption2 Para Pisarlo.\n"
           "Option3 No\nLbPuntuacion Puntuación Actual: 0"
        << "1. ¿Para qué sirve el acelerador? Para Frenar. Para Pisarlo. No. Puntuación Actual: 0.";
    QTest::newRow("la pantalla inicial: solo la introducción, sin blancos alrededor")
        << 1 << "Etiqueta Este es el test."
        << "Este es el test.";
    QTest::newRow("el final: el cierre y la puntuación")
        << 2 << "Etiqueta Se ha terminado.\nLbPuntuacion Puntuacion:  88"
        << "Se ha terminado. Puntuacion:  88.";
    QTest::newRow("una respuesta oculta y un texto vacío no se dicen") << 3 << "Etiqueta Pregunta\nOption3 Tercera"
                                                                       << "Pregunta. Tercera.";
}

void TestAnuncio::trasPulsar()
{
    QFETCH(int, caso);
    Mostrado m;
    if (caso == 0) {
        Pregunta(m);
    } else if (caso == 1) {
        m.FijarTexto(ControlTest::Etiqueta, "  Este es el test.  ");
        for (ControlTest c :
            {ControlTest::Option1, ControlTest::Option2, ControlTest::Option3, ControlTest::LbPuntuacion})
            m.FijarVisible(c, false);
    } else if (caso == 2) {
        m.FijarTexto(ControlTest::Etiqueta, "Se ha terminado.");
        m.FijarTexto(ControlTest::LbPuntuacion, "Puntuacion:  88");
        for (ControlTest c : {ControlTest::Option1, ControlTest::Option2, ControlTest::Option3})
            m.FijarVisible(c, false);
    } else {
        m.FijarTexto(ControlTest::Etiqueta, "Pregunta");
        m.FijarTexto(ControlTest::Option1, "Primera");
        m.FijarTexto(ControlTest::Option2, " ");
        m.FijarTexto(ControlTest::Option3, "Tercera");
        m.FijarVisible(ControlTest::Option1, false);
        m.FijarVisible(ControlTest::LbPuntuacion, false);
    }
    QFETCH(QString, piezas);
    QFETCH(QString, frase);
    std::string dicha;
    const auto dichas = anuncio::TrasPulsar(m, dicha);
    QCOMPARE(Lineas(dichas), piezas);
    QCOMPARE(Q(anuncio::Frase(dichas)), frase);
}

void TestAnuncio::laPuntuacionSoloCuandoCambia()
{
    std::string dicha;
    Mostrado m;
    Pregunta(m);
    QVERIFY(Lineas(anuncio::TrasPulsar(m, dicha)).contains("LbPuntuacion"));
    QCOMPARE(Q(dicha), QString("Puntuación Actual: 0"));
    // The same score again, as after a question worth nothing: the question and answers only.
    QCOMPARE(anuncio::TrasPulsar(m, dicha).size(), std::size_t{4});
    // A new score is said once.
    m.FijarTexto(ControlTest::LbPuntuacion, "Puntuacion:  1");
    QVERIFY(Lineas(anuncio::TrasPulsar(m, dicha)).endsWith("LbPuntuacion Puntuacion:  1"));
    QCOMPARE(anuncio::TrasPulsar(m, dicha).size(), std::size_t{4});
}

QTEST_APPLESS_MAIN(TestAnuncio)
#include "tst_anuncio.moc"
