#include "banco_preguntas.h"
#include "sesion.h"
#include "totales_banco.h"
#include "ventana_grabadora.h"
#include "veredicto.h"

#include <QtTest>

#include <map>
#include <stdexcept>

// Window operations made to fail: the press ends at the failure, nothing after it happens,
// nothing before it is undone, and the presses after it go on with the steps after it.
namespace {

// The answer selected at the scoring press of question k: all three, and none, take turns.
int Seleccion(int k)
{
    return (k * 7) % 4;
}

int Puntos(int k)
{
    return totales::Puntos(k, Seleccion(k));
}

// Performs one press with the selection of that moment; false when it failed.
bool Pulsar(SesionTest& sesion, VentanaGrabadora& ventana)
{
    const int paso = sesion.Contador();
    ventana.Marcar(paso >= 1 && paso <= 40 ? Seleccion(paso) : 1);
    try {
        sesion.Avanzar();
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// The calls of step s in a run without failures, with the score-dependent texts left out: the
// caller writes them from its own count of the score.
std::vector<std::vector<std::string>> Referencia()
{
    VentanaGrabadora ventana;
    SesionTest sesion(ventana);
    std::vector<std::vector<std::string>> pasos;
    for (int s = 0; s <= 41; ++s) {
        ventana.m_llamadas.clear();
        Pulsar(sesion, ventana);
        pasos.push_back(ventana.m_llamadas);
    }
    return pasos;
}

bool DependeDeLaPuntuacion(const std::string& llamada)
{
    return llamada.starts_with("FijarTexto LbPuntuacion ") || llamada.starts_with("MostrarResultado ");
}

std::string ConPuntuacion(const std::string& llamada, int puntuacion)
{
    if (llamada.starts_with("FijarTexto LbPuntuacion "))
        return "FijarTexto LbPuntuacion " + TextoPuntuacion(static_cast<std::int16_t>(puntuacion));
    if (llamada.starts_with("MostrarResultado "))
        return "MostrarResultado "
            + std::string(TextoVeredicto(ElegirVeredicto(static_cast<std::int16_t>(puntuacion))));
    return llamada;
}

} // namespace

class TestInyeccion : public QObject {
    Q_OBJECT

private slots:
    void fallos_data();
    void fallos();
    void cadaOperacion();
};

void TestInyeccion::fallos_data()
{
    QTest::addColumn<int>("contador");
    QTest::addColumn<QString>("falla");
    QTest::addColumn<int>("contadorDespues");
    QTest::addColumn<int>("puntuacionDespues");
    QTest::addColumn<int>("llamadasHechas");

    // Question 5 scores 1 with the first option (entry 5: 1, 2, 3).
    QTest::newRow("Etiqueta en el paso 5")
        << 5 << QString::fromStdString(Texto("Etiqueta", Entrada(6).TextoPregunta)) << 6 << 11 << 4;
    QTest::newRow("la imagen, antes de contar") << 5 << "FijarVisible Imagen false" << 5 << 10 << 1;
    QTest::newRow("la pregunta por Option1") << 5 << "EstaMarcada Option1" << 6 << 10 << 2;
    QTest::newRow("el resultado del paso 40")
        << 40 << QString::fromStdString("MostrarResultado " + std::string(TextoVeredicto(Veredicto::SuspensoBajo)))
        << 41 << 11 << 9;
    QTest::newRow("el cierre del paso 41") << 41 << "CerrarPrincipal" << 42 << 10 << 2;
}

// Failures at chosen operations, each with the count, the score and the calls it leaves; the
// next press then performs the next step.
void TestInyeccion::fallos()
{
    QFETCH(int, contador);
    QFETCH(QString, falla);
    QFETCH(int, contadorDespues);
    QFETCH(int, puntuacionDespues);
    QFETCH(int, llamadasHechas);

    VentanaGrabadora ventana;
    const std::string llamadaQueFalla = falla.toStdString();
    ventana.m_fallarSi = [&](const std::string& llamada) { return llamada == llamadaQueFalla; };
    SesionTest sesion(ventana, static_cast<std::int16_t>(contador), 10);

    QVERIFY_THROWS_EXCEPTION(std::runtime_error, sesion.Avanzar());
    QCOMPARE(ventana.m_llamadas.back(), llamadaQueFalla);
    QCOMPARE(static_cast<int>(ventana.m_llamadas.size()), llamadasHechas);
    QCOMPARE(sesion.Contador(), contadorDespues);
    QCOMPARE(sesion.Puntuacion(), puntuacionDespues);

    ventana.m_fallarSi = nullptr;
    ventana.m_llamadas.clear();
    const int siguientePaso = sesion.Contador();
    sesion.Avanzar();
    QCOMPARE(sesion.Contador(), siguientePaso + 1);
    if (siguientePaso >= 1 && siguientePaso < 40)
        QCOMPARE(ventana.m_llamadas[ventana.m_llamadas.size() - 4],
            Texto("Etiqueta", Entrada(siguientePaso + 1).TextoPregunta));
}

// Every operation of a whole run, made to fail in turn.
void TestInyeccion::cadaOperacion()
{
    const auto referencia = Referencia();
    int total = 0;
    for (const auto& paso : referencia)
        total += static_cast<int>(paso.size());
    QVERIFY(total > 300);

    for (int falla = 1; falla <= total; ++falla) {
        VentanaGrabadora ventana;
        int numero = 0;
        ventana.m_fallarSi = [&](const std::string&) { return ++numero == falla; };
        SesionTest sesion(ventana);
        int puntuacion = 0; // the score as this test counts it
        bool fallo = false;

        // Until the window would be closed, and a little past the failure: each press performs
        // step Contador(), so a press that failed before counting is performed again.
        while (sesion.Contador() <= 41) {
            const int paso = sesion.Contador();
            const std::size_t antes = ventana.m_llamadas.size();
            const bool bien = Pulsar(sesion, ventana);
            const std::vector<std::string> hechas(
                ventana.m_llamadas.begin() + static_cast<std::ptrdiff_t>(antes), ventana.m_llamadas.end());
            const auto& esperadas = referencia[static_cast<std::size_t>(paso)];
            const QString donde = QString("operación %1, paso %2").arg(falla).arg(paso);

            if (bien) {
                if (paso >= 1 && paso <= 40)
                    puntuacion += Puntos(paso);
                QVERIFY2(hechas.size() == esperadas.size(), qPrintable(donde));
                for (std::size_t j = 0; j < hechas.size(); ++j)
                    QVERIFY2(hechas[j] == ConPuntuacion(esperadas[j], puntuacion), qPrintable(donde));
                QCOMPARE(sesion.Contador(), paso + 1);
                QCOMPARE(sesion.Puntuacion(), puntuacion);
                continue;
            }

            // The failing press: exactly the calls up to the failing one, then nothing.
            QVERIFY2(!fallo, qPrintable(donde + ": falló dos veces"));
            fallo = true;
            QVERIFY2(hechas.size() <= esperadas.size(), qPrintable(donde));
            const std::size_t hasta = hechas.size() - 1;
            for (std::size_t j = 0; j < hasta; ++j)
                QVERIFY2(DependeDeLaPuntuacion(esperadas[j]) || hechas[j] == esperadas[j], qPrintable(donde));
            QVERIFY2(hechas[hasta].substr(0, 20) == esperadas[hasta].substr(0, 20), qPrintable(donde));
            // Hiding the picture comes before the count; everything else after it.
            QCOMPARE(sesion.Contador(), hasta == 0 ? paso : paso + 1);
            // The points are added once the selection has been read, before the score is written.
            bool sumado = false;
            for (std::size_t j = 0; j < hasta; ++j)
                sumado = sumado || esperadas[j].starts_with("EstaMarcada");
            sumado = sumado && !hechas[hasta].starts_with("EstaMarcada");
            if (sumado)
                puntuacion += Puntos(paso);
            QCOMPARE(sesion.Puntuacion(), puntuacion);
        }
        QVERIFY2(fallo, qPrintable(QString("la operación %1 no falló").arg(falla)));
    }
}

QTEST_GUILESS_MAIN(TestInyeccion)
#include "tst_inyeccion.moc"
