/*
 * Checks SesionTest one press at a time against VentanaGrabadora, which records each window call
 * as a text line. In each `pasos` row, a session built with a given counter and score gets a
 * single `Avanzar`, and the test compares the recorded calls, the new counter and the new score
 * with the row. Further tests cover presses whose counter or score would pass the 16-bit limit,
 * how `TextoPuntuacion` lays out a score, and the closing text.
 */
#include "tst_sesion.h"

#include "banco_preguntas.h"
#include "comprobar_texto.h"
#include "sesion.h"
#include "ventana_grabadora.h"

#include <stdexcept>

namespace {

// The four texts that show question k.
Llamadas MostrarPregunta(int k)
{
    // Label first, then the three options: expected lists put these four calls last whenever a
    // question is shown.
    const EntradaPregunta& e = Entrada(k);
    return {Texto("Etiqueta", e.TextoPregunta), Texto("Option1", e.Respuesta1), Texto("Option2", e.Respuesta2),
        Texto("Option3", e.Respuesta3)};
}

// Takes the left list by value so that it can append to that copy and return it, for building
// expected lists in the data rows.
Llamadas operator+(Llamadas a, const Llamadas& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Compared as QStringList so that QCOMPARE can print both lists when a row fails.
QStringList Legible(const Llamadas& llamadas)
{
    QStringList lista;
    for (const auto& l : llamadas)
        lista << QString::fromStdString(l);
    return lista;
}

} // namespace

void TestSesion::pasos_data()
{
    QTest::addColumn<int>("contador");
    QTest::addColumn<int>("puntuacion");
    QTest::addColumn<int>("marcada");
    QTest::addColumn<Llamadas>("esperadas");
    QTest::addColumn<int>("puntuacionDespues");

    const std::string ocultarImagen = "FijarVisible Imagen false";

    // Counter 0 sets up the screen and shows question 1, with no query and no score change.
    QTest::newRow("paso 0 empieza el test") << 0 << 0 << 1
                                            << Llamadas{ocultarImagen, "FijarTexto Boton Siguiente",
                                                   "FijarVisible LbPuntuacion true", "FijarVisible Option1 true",
                                                   "FijarVisible Option2 true", "FijarVisible Option3 true"}
            + MostrarPregunta(1) << 0;

    // With option 2 marked, Option1 is queried, then Option2; the score goes from 0 to 3.
    QTest::newRow("paso 1 con la segunda respuesta") << 1 << 0 << 2
                                                     << Llamadas{ocultarImagen, "EstaMarcada Option1",
                                                            "EstaMarcada Option2",
                                                            "FijarTexto LbPuntuacion Puntuacion:  3"}
            + MostrarPregunta(2) << 3;

    // With option 1 marked, only Option1 is queried, and the score goes from 20 to 23.
    QTest::newRow("paso 6 con la primera respuesta")
        << 6 << 20 << 1
        << Llamadas{ocultarImagen, "EstaMarcada Option1", "FijarTexto LbPuntuacion Puntuacion:  23"}
            + MostrarPregunta(7)
        << 23;

    // With no option marked, both queries are still made, and the score goes from 70 to 72.
    QTest::newRow("paso 39 sin ninguna respuesta") << 39 << 70 << 0
                                                   << Llamadas{ocultarImagen, "EstaMarcada Option1",
                                                          "EstaMarcada Option2",
                                                          "FijarTexto LbPuntuacion Puntuacion:  72"}
            + MostrarPregunta(40) << 72;

    // Counter 40 scores the last question, 85 + 1 = 86, and then shows the closing text and hides
    // the options. The rating falls in the SuspensoMedio band, which covers 80 to 99.
    QTest::newRow("paso 40 termina el test")
        << 40 << 85 << 3
        << Llamadas{ocultarImagen, "EstaMarcada Option1", "EstaMarcada Option2",
               "FijarTexto LbPuntuacion Puntuacion:  86", Texto("Etiqueta", TextoCierre), "FijarTexto Boton Salir",
               "FijarVisible Option1 false", "FijarVisible Option2 false", "FijarVisible Option3 false",
               "MostrarResultado " + std::string(TextoVeredicto(Veredicto::SuspensoMedio))}
        << 86;

    // After the rating, the next press only closes the main window.
    QTest::newRow("paso 41 cierra la ventana") << 41 << 86 << 1 << Llamadas{ocultarImagen, "CerrarPrincipal"} << 86;
    // Later presses, and negative counters, hide the picture and do nothing else.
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
    ventana.Marcar(marcada);
    SesionTest sesion(ventana, static_cast<std::int16_t>(contador), static_cast<std::int16_t>(puntuacion));
    sesion.Avanzar();

    QCOMPARE(Legible(ventana.m_llamadas), Legible(esperadas));
    // Every row, including the negative one, expects the counter to rise by exactly one.
    QCOMPARE(sesion.Contador(), contador + 1);
    QCOMPARE(sesion.Puntuacion(), puntuacionDespues);
}

void TestSesion::desbordamiento_data()
{
    QTest::addColumn<int>("contador");
    QTest::addColumn<int>("puntuacion");
    QTest::addColumn<bool>("desborda");
    QTest::addColumn<int>("contadorDespues");
    QTest::addColumn<int>("puntuacionDespues");
    QTest::addColumn<int>("llamadasHechas");

    // At the counter limit the press throws after hiding the picture, and the counter stays at
    // 32767.
    QTest::newRow("Contador en 32767") << 32767 << 0 << true << 32767 << 0 << 1;
    // The counter has already become 6 when the score overflows: the hide call and one query are
    // recorded, but no score text.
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
    // After an overflow the stored values are the last valid ones, never wrapped around.
    QCOMPARE(sesion.Contador(), contadorDespues);
    QCOMPARE(sesion.Puntuacion(), puntuacionDespues);
    QCOMPARE(static_cast<int>(ventana.m_llamadas.size()), llamadasHechas);
    // Even when the press throws, the picture has been hidden first.
    QCOMPARE(ventana.m_llamadas.front(), "FijarVisible Imagen false");
}

void TestSesion::textoPuntuacion_data()
{
    QTest::addColumn<int>("puntuacion");
    QTest::addColumn<QString>("texto");

    QTest::newRow("cero") << 0 << "Puntuacion:  0";
    QTest::newRow("tres") << 3 << "Puntuacion:  3";
    QTest::newRow("cien") << 100 << "Puntuacion:  100";
    // A sign position follows "Puntuacion: ": a space for zero and positive scores, '-' for
    // negative ones.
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
    // Problemas is called a second time only to build the failure message.
    QVERIFY2(comprobar::Problemas(TextoCierre).isEmpty(), qPrintable(comprobar::Problemas(TextoCierre).join(", ")));
    QCOMPARE(comprobar::Caracteres(TextoCierre), 330);
}

QTEST_GUILESS_MAIN(TestSesion)
#include "moc_tst_sesion.cpp"
