/*
 * Tests how a test session advances one press at a time against a window double that records each
 * call as a text line and answers option checks from a field set by the test. Each row builds a
 * session at a given counter and score, calls Avanzar once, and compares the recorded calls, the
 * new counter and the new score. A full 42-press run checks the same steps together with the final
 * rating. Further tests cover 16-bit overflow and the formatting of the score text and the closing
 * text.
 */
#include "banco_preguntas.h"
#include "comprobar_texto.h"
#include "sesion.h"
#include "ventana_grabadora.h"
#include "veredicto.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <stdexcept>

using Llamadas = std::vector<std::string>;

// These declarations let the call lists, the selection functions and the ratings travel through
// QTest data columns.
Q_DECLARE_METATYPE(Llamadas)
Q_DECLARE_METATYPE(std::function<int(int)>)
Q_DECLARE_METATYPE(Veredicto)

namespace {

// The four texts that show question k.
Llamadas MostrarPregunta(int k)
{
    const EntradaPregunta& e = Entrada(k);
    // The label comes before the three options, so the question text is always fourth from the end
    // of a press that shows a question; recorridoCompleto reads it at that position.
    return {Texto("Etiqueta", e.TextoPregunta), Texto("Option1", e.Respuesta1), Texto("Option2", e.Respuesta2),
        Texto("Option3", e.Respuesta3)};
}

// `a` is taken by value and `b` is appended to it, so a brace list plus MostrarPregunta(k) yields
// the expected calls in the order the window receives them.
Llamadas operator+(Llamadas a, const Llamadas& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Comparing QStringLists rather than std::vector lets a failed QCOMPARE print the differing
// entries.
QStringList Legible(const Llamadas& llamadas)
{
    QStringList lista;
    for (const auto& l : llamadas)
        lista << QString::fromStdString(l);
    return lista;
}

// Which option a whole run selects at the scoring press of question k (0: none).
int MejorOpcion(int k)
{
    const EntradaPregunta& e = Entrada(k);
    const auto maximo = std::max({e.Puntos1, e.Puntos2, e.Puntos3});
    // Ties go to the lower option: if Puntos1 and Puntos2 are both the maximum, the result is 1.
    return e.Puntos1 == maximo ? 1 : e.Puntos2 == maximo ? 2 : 3;
}

int PeorOpcion(int k)
{
    const EntradaPregunta& e = Entrada(k);
    const auto minimo = std::min({e.Puntos1, e.Puntos2, e.Puntos3});
    // Same tie rule as MejorOpcion, but for the minimum.
    return e.Puntos1 == minimo ? 1 : e.Puntos2 == minimo ? 2 : 3;
}

} // namespace

class TestSesion : public QObject {
    Q_OBJECT

private slots:
    void pasos_data();
    void pasos();
    void recorridoCompleto_data();
    void recorridoCompleto();
    void desbordamiento_data();
    void desbordamiento();
    void textoPuntuacion_data();
    void textoPuntuacion();
    void textoCierre();
};

void TestSesion::pasos_data()
{
    QTest::addColumn<int>("contador");
    QTest::addColumn<int>("puntuacion");
    QTest::addColumn<int>("marcada");
    QTest::addColumn<Llamadas>("esperadas");
    QTest::addColumn<int>("puntuacionDespues");

    const std::string ocultarImagen = "FijarVisible Imagen false";

    // Press 0 scores nothing. It switches the button to "Siguiente", shows the score and the
    // options, and then shows question 1.
    QTest::newRow("paso 0 empieza el test") << 0 << 0 << 1
                                            << Llamadas{ocultarImagen, "FijarTexto Boton Siguiente",
                                                   "FijarVisible LbPuntuacion true", "FijarVisible Option1 true",
                                                   "FijarVisible Option2 true", "FijarVisible Option3 true"}
            + MostrarPregunta(1) << 0;

    // Option1 is asked and is not checked, so Option2 is asked. It is checked, and the score goes
    // from 0 to 3.
    QTest::newRow("paso 1 con la segunda respuesta") << 1 << 0 << 2
                                                     << Llamadas{ocultarImagen, "EstaMarcada Option1",
                                                            "EstaMarcada Option2",
                                                            "FijarTexto LbPuntuacion Puntuacion:  3"}
            + MostrarPregunta(2) << 3;

    // When Option1 is checked, Option2 is never asked, so only one EstaMarcada line comes before
    // the score.
    QTest::newRow("paso 6 con la primera respuesta")
        << 6 << 20 << 1
        << Llamadas{ocultarImagen, "EstaMarcada Option1", "FijarTexto LbPuntuacion Puntuacion:  23"}
            + MostrarPregunta(7)
        << 23;

    // With nothing checked, both Option1 and Option2 read false and question 39 is scored as
    // option 3: 70 becomes 72.
    QTest::newRow("paso 39 sin ninguna respuesta") << 39 << 70 << 0
                                                   << Llamadas{ocultarImagen, "EstaMarcada Option1",
                                                          "EstaMarcada Option2",
                                                          "FijarTexto LbPuntuacion Puntuacion:  72"}
            + MostrarPregunta(40) << 72;

    // Press 40 scores the last question and then shows the closing text and the exit button. It
    // hides the options and shows the rating that 86 points yield.
    QTest::newRow("paso 40 termina el test")
        << 40 << 85 << 3
        << Llamadas{ocultarImagen, "EstaMarcada Option1", "EstaMarcada Option2",
               "FijarTexto LbPuntuacion Puntuacion:  86", Texto("Etiqueta", TextoCierre), "FijarTexto Boton Salir",
               "FijarVisible Option1 false", "FijarVisible Option2 false", "FijarVisible Option3 false",
               "MostrarResultado " + std::string(TextoVeredicto(Veredicto::SuspensoMedio))}
        << 86;

    // Press 41 only hides the image and closes the main window. Later presses and negative
    // counters only hide the image and advance the counter.
    QTest::newRow("paso 41 cierra la ventana") << 41 << 86 << 1 << Llamadas{ocultarImagen, "CerrarPrincipal"} << 86;
    QTest::newRow("paso 42 solo cuenta") << 42 << 86 << 1 << Llamadas{ocultarImagen} << 86;
    QTest::newRow("paso negativo solo cuenta") << -3 << 0 << 1 << Llamadas{ocultarImagen} << 0;
}

void TestSesion::pasos()
{
    QFETCH(int, contador);
    QFETCH(int, puntuacion);
    QFETCH(int, marcada);
    QFETCH(Llamadas, esperadas);
    QFETCH(int, puntuacionDespues);

    VentanaGrabadora ventana;
    ventana.m_marcada = marcada;
    // The session holds 16-bit values, so the row's ints are narrowed here.
    SesionTest sesion(ventana, static_cast<std::int16_t>(contador), static_cast<std::int16_t>(puntuacion));
    sesion.Avanzar();

    QCOMPARE(Legible(ventana.m_llamadas), Legible(esperadas));
    // The counter goes up by exactly one on every row, including the presses that score nothing.
    QCOMPARE(sesion.Contador(), contador + 1);
    QCOMPARE(sesion.Puntuacion(), puntuacionDespues);
}

void TestSesion::recorridoCompleto_data()
{
    QTest::addColumn<std::function<int(int)>>("seleccion");
    QTest::addColumn<Veredicto>("veredicto");

    QTest::newRow("siempre la primera") << std::function<int(int)>([](int) { return 1; }) << Veredicto::SuspensoMedio;
    QTest::newRow("siempre la segunda") << std::function<int(int)>([](int) { return 2; }) << Veredicto::SuspensoBajo;
    QTest::newRow("siempre la tercera") << std::function<int(int)>([](int) { return 3; }) << Veredicto::SuspensoBajo;
    QTest::newRow("ninguna marcada") << std::function<int(int)>([](int) { return 0; }) << Veredicto::SuspensoBajo;
    QTest::newRow("la de más puntos") << std::function<int(int)>(MejorOpcion) << Veredicto::SuspensoClaro;
    QTest::newRow("la de menos puntos") << std::function<int(int)>(PeorOpcion) << Veredicto::SuspensoBajo;
}

// 42 presses walk the whole examination: each question in order, the score after every
// scoring press (summed here from the bank's points for the selection of that moment), the
// rating for the total, and the window closed at the last press.
void TestSesion::recorridoCompleto()
{
    QFETCH(std::function<int(int)>, seleccion);
    QFETCH(Veredicto, veredicto);

    VentanaGrabadora ventana;
    SesionTest sesion(ventana);
    int esperada = 0;
    // Press 1 follows the intro. Presses 2 to 41 score questions 1 to 40, and press 42 closes the
    // window.
    for (int pulsacion = 1; pulsacion <= 42; ++pulsacion) {
        // Press p scores question p - 1 with the selection of that moment and shows question p.
        const int puntuada = pulsacion - 1;
        // The selection is set before the press because the session reads it during Avanzar.
        if (puntuada >= 1 && puntuada <= 40)
            ventana.m_marcada = seleccion(puntuada);
        ventana.m_llamadas.clear();
        sesion.Avanzar();
        const Llamadas& hechas = ventana.m_llamadas;

        QCOMPARE(sesion.Contador(), pulsacion);
        QCOMPARE(hechas.front(), "FijarVisible Imagen false");
        const auto preguntas = std::count(hechas.begin(), hechas.end(), "EstaMarcada Option1")
            + std::count(hechas.begin(), hechas.end(), "EstaMarcada Option2")
            + std::count(hechas.begin(), hechas.end(), "EstaMarcada Option3");
        if (puntuada >= 1 && puntuada <= 40) {
            const EntradaPregunta& e = Entrada(puntuada);
            const int marcada = ventana.m_marcada;
            // A selection of 0 falls through to Puntos3, matching the session, which scores an
            // unchecked set as option 3.
            esperada += marcada == 1 ? e.Puntos1 : marcada == 2 ? e.Puntos2 : e.Puntos3;
            // Option2 is asked only when Option1 is not selected; Option3 never.
            QCOMPARE(preguntas, marcada == 1 ? 1 : 2);
            QCOMPARE(std::count(hechas.begin(), hechas.end(), "EstaMarcada Option3"), 0);
            QVERIFY(std::find(hechas.begin(), hechas.end(),
                        Texto("LbPuntuacion", TextoPuntuacion(static_cast<std::int16_t>(esperada))))
                != hechas.end());
        } else {
            QCOMPARE(preguntas, 0);
        }
        if (pulsacion <= 40)
            QCOMPARE(hechas[hechas.size() - 4], Texto("Etiqueta", Entrada(pulsacion).TextoPregunta));
        QCOMPARE(sesion.Puntuacion(), esperada);
        const bool muestraResultado = hechas.back().starts_with("MostrarResultado ");
        QCOMPARE(muestraResultado, pulsacion == 41);
        QCOMPARE(hechas.back() == "CerrarPrincipal", pulsacion == 42);
        if (muestraResultado)
            QCOMPARE(hechas.back(), "MostrarResultado " + std::string(TextoVeredicto(veredicto)));
    }
    // The rating shown at press 41 must also be the one ElegirVeredicto picks for the final score.
    QCOMPARE(ElegirVeredicto(sesion.Puntuacion()), veredicto);
}

void TestSesion::desbordamiento_data()
{
    QTest::addColumn<int>("contador");
    QTest::addColumn<int>("puntuacion");
    QTest::addColumn<bool>("desborda");
    QTest::addColumn<int>("contadorDespues");
    QTest::addColumn<int>("puntuacionDespues");
    QTest::addColumn<int>("llamadasHechas");

    // At counter 32767 the press throws after hiding the image and before anything else, so the
    // counter stays unchanged and one call is recorded.
    QTest::newRow("Contador en 32767") << 32767 << 0 << true << 32767 << 0 << 1;
    // At score 32767 the counter still advances to 6. The throw comes after the Option1 check, so
    // two calls are recorded and the score is kept.
    QTest::newRow("Puntuacion en 32767") << 5 << 32767 << true << 6 << 32767 << 2;
    // Entry 5's points for the first option still fit below the limit, and the press goes on.
    QTest::newRow("Puntuacion justo por debajo cabe") << 5 << 32767 - Entrada(5).Puntos1 << false << 6 << 32767 << 7;
}

// A result above 32767 is an error and is not stored; nothing wraps around.
void TestSesion::desbordamiento()
{
    QFETCH(int, contador);
    QFETCH(int, puntuacion);
    QFETCH(bool, desborda);
    QFETCH(int, contadorDespues);
    QFETCH(int, puntuacionDespues);
    QFETCH(int, llamadasHechas);

    VentanaGrabadora ventana;
    SesionTest sesion(ventana, static_cast<std::int16_t>(contador), static_cast<std::int16_t>(puntuacion));
    if (desborda)
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, sesion.Avanzar());
    else
        sesion.Avanzar();
    QCOMPARE(sesion.Contador(), contadorDespues);
    QCOMPARE(sesion.Puntuacion(), puntuacionDespues);
    QCOMPARE(static_cast<int>(ventana.m_llamadas.size()), llamadasHechas);
    QCOMPARE(ventana.m_llamadas.front(), "FijarVisible Imagen false");
}

void TestSesion::textoPuntuacion_data()
{
    QTest::addColumn<int>("puntuacion");
    QTest::addColumn<QString>("texto");

    QTest::newRow("cero") << 0 << "Puntuacion:  0";
    QTest::newRow("tres") << 3 << "Puntuacion:  3";
    QTest::newRow("cien") << 100 << "Puntuacion:  100";
    // Non-negative scores get two spaces after the colon and negative ones a single space before
    // the minus sign, so both take the same width before the digits.
    QTest::newRow("negativo") << -5 << "Puntuacion: -5";
    QTest::newRow("máximo de 16 bits") << 32767 << "Puntuacion:  32767";
    QTest::newRow("mínimo de 16 bits") << -32768 << "Puntuacion: -32768";
}

void TestSesion::textoPuntuacion()
{
    QFETCH(int, puntuacion);
    QFETCH(QString, texto);
    QCOMPARE(QString::fromStdString(TextoPuntuacion(static_cast<std::int16_t>(puntuacion))), texto);
}

// Its length is the one the question label was laid out for; tst_textos_caben checks the fit.
void TestSesion::textoCierre()
{
    // On failure, the message lists every problem that comprobar::Problemas found in the closing
    // text.
    QVERIFY2(comprobar::Problemas(TextoCierre).isEmpty(), qPrintable(comprobar::Problemas(TextoCierre).join(", ")));
    QCOMPARE(comprobar::Caracteres(TextoCierre), 330);
}

// The window double needs no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSesion)
#include "tst_sesion.moc"
