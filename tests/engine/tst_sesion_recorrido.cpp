#include "tst_sesion.h"

#include "banco_preguntas.h"
#include "sesion.h"
#include "totales_banco.h"
#include "ventana_grabadora.h"

#include <algorithm>

using totales::LaDeMasPuntos;
using totales::LaDeMenosPuntos;

void TestSesion::recorridoCompleto_data()
{
    QTest::addColumn<std::function<int(int)>>("seleccion");
    QTest::addColumn<Veredicto>("veredicto");

    QTest::newRow("siempre la primera") << std::function<int(int)>([](int) { return 1; }) << Veredicto::SuspensoMedio;
    QTest::newRow("siempre la segunda") << std::function<int(int)>([](int) { return 2; }) << Veredicto::SuspensoBajo;
    QTest::newRow("siempre la tercera") << std::function<int(int)>([](int) { return 3; }) << Veredicto::SuspensoBajo;
    QTest::newRow("ninguna marcada") << std::function<int(int)>([](int) { return 0; }) << Veredicto::SuspensoBajo;
    QTest::newRow("la de más puntos") << std::function<int(int)>(LaDeMasPuntos) << Veredicto::SuspensoClaro;
    QTest::newRow("la de menos puntos") << std::function<int(int)>(LaDeMenosPuntos) << Veredicto::SuspensoBajo;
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
    for (int pulsacion = 1; pulsacion <= 42; ++pulsacion) {
        // Press p scores question p - 1 with the selection of that moment and shows question p.
        const int puntuada = pulsacion - 1;
        if (puntuada >= 1 && puntuada <= 40)
            ventana.Marcar(seleccion(puntuada));
        ventana.m_llamadas.clear();
        sesion.Avanzar();
        const Llamadas& hechas = ventana.m_llamadas;

        QCOMPARE(sesion.Contador(), pulsacion);
        QCOMPARE(hechas.front(), "FijarVisible Imagen false");
        const auto preguntas = std::count(hechas.begin(), hechas.end(), "EstaMarcada Option1")
            + std::count(hechas.begin(), hechas.end(), "EstaMarcada Option2")
            + std::count(hechas.begin(), hechas.end(), "EstaMarcada Option3");
        if (puntuada >= 1 && puntuada <= 40) {
            const int marcada = ventana.Marcada();
            esperada += totales::Puntos(puntuada, marcada);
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
    QCOMPARE(ElegirVeredicto(sesion.Puntuacion()), veredicto);
}
