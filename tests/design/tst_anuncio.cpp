#include "anuncio.h"

#include <QtTest>

#include <string>
#include <vector>

// The rule of what a screen reader is told after each press, which the desktop program, the page
// and the Windows program share: the pieces in their order, the score only when it changes, the
// dialog's part after the main window's, and one announcement a press.
class TestAnuncio : public QObject {
    Q_OBJECT

private slots:
    void trasPulsar_data();
    void trasPulsar();
    void laPuntuacionSoloCuandoCambia();
};

namespace {

// "origin control text" a piece, as one line each.
QString Lineas(const std::vector<anuncio::Pieza>& piezas)
{
    QStringList lineas;
    for (const anuncio::Pieza& p : piezas)
        lineas << QString("%1 %2 %3")
                      .arg(p.origen == anuncio::Origen::Principal ? "P" : "D")
                      .arg(QString::fromUtf8(p.control.data(), p.control.size()))
                      .arg(QString::fromStdString(p.texto));
    return lineas.join('\n');
}

anuncio::Ventana Pregunta()
{
    anuncio::Ventana v;
    v.texto = "1. ¿Para qué sirve el acelerador?";
    v.opciones = {"Para Frenar", "Para Pisarlo.", "No"};
    v.opcionesVisibles = {true, true, true};
    v.puntuacion = "Puntuación Actual: 0";
    v.puntuacionVisible = true;
    return v;
}

} // namespace

void TestAnuncio::trasPulsar_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("piezas");
    QTest::addColumn<QString>("frasePrincipal");
    QTest::addColumn<QString>("fraseDialogo");
    QTest::newRow("una pregunta: la pregunta, las respuestas en su orden, la puntuación")
        << 0
        << "P Etiqueta 1. ¿Para qué sirve el acelerador?\nP Option1 Para Frenar\nP Option2 Para Pisarlo.\n"
           "P Option3 No\nP LbPuntuacion Puntuación Actual: 0"
        << "1. ¿Para qué sirve el acelerador? Para Frenar. Para Pisarlo. No. Puntuación Actual: 0."
        << "";
    QTest::newRow("la pantalla inicial: solo la introducción, sin blancos alrededor")
        << 1 << "P Etiqueta Este es el test."
        << "Este es el test."
        << "";
    QTest::newRow("el final: el cierre y la puntuación; después el título, la valoración y el botón del diálogo")
        << 2
        << "P Etiqueta Se ha terminado.\nP LbPuntuacion Puntuacion:  88\nD MsgPuntuacion VALORACIÓN DEL TEST\n"
           "D LbPuntuac SUSPENSO - Mal\nD OKButton Aceptar"
        << "Se ha terminado. Puntuacion:  88."
        << "VALORACIÓN DEL TEST. SUSPENSO - Mal. Aceptar.";
    QTest::newRow("una respuesta oculta y un texto vacío no se dicen") << 3 << "P Etiqueta Pregunta\nP Option3 Tercera"
                                                                       << "Pregunta. Tercera."
                                                                       << "";
}

void TestAnuncio::trasPulsar()
{
    QFETCH(int, caso);
    anuncio::Ventana v;
    if (caso == 0) {
        v = Pregunta();
    } else if (caso == 1) {
        v.texto = "  Este es el test.  ";
        v.puntuacion = "Puntuación Actual: 0";
    } else if (caso == 2) {
        v.texto = "Se ha terminado.";
        v.puntuacion = "Puntuacion:  88";
        v.puntuacionVisible = true;
        v.dialogo = true;
        v.titulo = "VALORACIÓN DEL TEST";
        v.valoracion = "SUSPENSO - Mal";
        v.aceptar = "Aceptar";
    } else {
        v.texto = "Pregunta";
        v.opciones = {"Primera", " ", "Tercera"};
        v.opcionesVisibles = {false, true, true};
    }
    QFETCH(QString, piezas);
    QFETCH(QString, frasePrincipal);
    QFETCH(QString, fraseDialogo);
    std::string dicha;
    const auto dichas = anuncio::TrasPulsar(v, dicha);
    QCOMPARE(Lineas(dichas), piezas);
    QCOMPARE(QString::fromStdString(anuncio::Frase(dichas, anuncio::Origen::Principal)), frasePrincipal);
    QCOMPARE(QString::fromStdString(anuncio::Frase(dichas, anuncio::Origen::Dialogo)), fraseDialogo);
}

void TestAnuncio::laPuntuacionSoloCuandoCambia()
{
    std::string dicha;
    const anuncio::Ventana v = Pregunta();
    QVERIFY(Lineas(anuncio::TrasPulsar(v, dicha)).contains("LbPuntuacion"));
    QCOMPARE(QString::fromStdString(dicha), QString("Puntuación Actual: 0"));
    // The same score again, as after a question worth nothing: the question and answers only.
    const auto piezas = anuncio::TrasPulsar(v, dicha);
    QCOMPARE(piezas.size(), std::size_t{4});
    QCOMPARE(QString::fromStdString(anuncio::Frase(piezas, anuncio::Origen::Dialogo)), QString());
}

QTEST_APPLESS_MAIN(TestAnuncio)
#include "tst_anuncio.moc"
