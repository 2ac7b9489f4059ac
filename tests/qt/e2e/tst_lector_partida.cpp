#include "tst_lector.h"

#include "banco_preguntas.h"
#include "diseno_pruebas.h"
#include "sesion.h"
#include "veredicto.h"

using lector::Q;

// At a listener's pace: each press once the screen reader has said what the last one showed.
void TestLector::testConLectorDePantalla()
{
    const QString principal = Arrancar();
    QVERIFY(!principal.isEmpty());
    // The window opens: its title, the button and, with it, the introduction.
    QVERIFY2(EsperarDicho(Q(TextoIntroduccion)), "no se oyó la introducción");

    int total = 0;
    QList<int> totales;
    const QList<QStringList> pulsaciones = TeclasDelTest(&total, &totales);
    for (int k = 0; k < pulsaciones.size(); ++k) {
        m_escritorio.Teclas(pulsaciones[k]);
        const QString esperado = k < 40 ? Q(Entrada(k + 1).TextoPregunta) : Q(TextoCierre);
        QVERIFY2(EsperarDicho(esperado),
            qPrintable(QString("tras la pulsación %1 no se oyó «%2»; lo último:\n%3")
                           .arg(k + 1)
                           .arg(esperado, Dicho().mid(Dicho().size() - 8).join('\n'))));
    }
    // The rating, read with the dialog's title when it opens; then its button.
    const QString valoracion = Q(TextoVeredicto(ElegirVeredicto(static_cast<std::int16_t>(total))));
    QVERIFY2(EsperarDicho(valoracion), "no se oyó la valoración");
    QVERIFY(EsperarDicho("Aceptar push button"));
    Terminar(principal, true);

    // What was said, in order, and each thing once.
    const QStringList dicho = Dicho();
    auto donde = [&](const QString& texto, int desde) {
        for (int i = desde; i < dicho.size(); ++i)
            if (dicho[i].contains(texto))
                return i;
        return -1;
    };
    auto veces = [&](const QString& texto) {
        return std::count_if(dicho.begin(), dicho.end(), [&](const QString& d) { return d.contains(texto); });
    };
    int ultimo = donde(Q(TextoIntroduccion), 0);
    QVERIFY(ultimo >= 0);
    QCOMPARE(veces(Q(TextoIntroduccion)), 1);
    for (int k = 1; k <= 40; ++k) {
        const EntradaPregunta& entrada = Entrada(k);
        const QString pregunta = Q(entrada.TextoPregunta);
        const int aqui = donde(pregunta, ultimo + 1);
        QVERIFY2(aqui > ultimo, qPrintable(QString("pregunta %1 no oída en su orden").arg(k)));
        QVERIFY2(veces(pregunta) == 1, qPrintable(QString("pregunta %1 oída %2 veces").arg(k).arg(veces(pregunta))));
        for (const auto respuesta : {entrada.Respuesta1, entrada.Respuesta2, entrada.Respuesta3})
            QVERIFY2(dicho[aqui].contains(Q(respuesta)),
                qPrintable(QString("pregunta %1: falta %2").arg(k).arg(Q(respuesta))));
        // The score as it stands when the question is shown.
        const QString puntuacion
            = k == 1 ? QString("Puntuación Actual: 0") : Q(TextoPuntuacion(static_cast<std::int16_t>(totales[k - 2])));
        QVERIFY2(
            dicho[aqui].contains(puntuacion), qPrintable(QString("pregunta %1: falta «%2»").arg(k).arg(puntuacion)));
        ultimo = aqui;
    }
    // The end: the closing text with the final score; the rating with the dialog's title, then
    // its button; "Salir" once the dialog has gone.
    const int cierre = donde(Q(TextoCierre), ultimo + 1);
    QVERIFY(cierre > ultimo);
    QCOMPARE(veces(Q(TextoCierre)), 1);
    QVERIFY2(dicho[cierre].contains(Q(TextoPuntuacion(static_cast<std::int16_t>(total)))), qPrintable(dicho[cierre]));
    const int titulo = donde(disenopruebas::Titulo(diseno::MsgPuntuacion), cierre + 1);
    QVERIFY(titulo > cierre);
    QCOMPARE(donde(valoracion, cierre + 1), titulo);
    QCOMPARE(veces(valoracion), 1);
    const int aceptar = donde("Aceptar push button", titulo);
    QVERIFY(aceptar > titulo);
    QVERIFY(donde("Salir push button", aceptar + 1) > aceptar);
}
