#include "tst_banco_preguntas.h"

#include "banco_preguntas.h"
#include "totales_banco.h"

#include <array>
#include <set>

namespace {

// The points of every entry, answer 1 to answer 3: the one place where the tests write them.
// clang-format off
constexpr std::array<std::array<int, 3>, 40> Puntos{{
    // 1 to 10
    {1, 3, 2}, {3, 2, 1}, {2, 1, 3}, {3, 1, 2}, {1, 2, 3}, {3, 2, 1}, {1, 1, 1}, {2, 1, 3}, {2, 3, 1}, {1, 1, 1},
    // 11 to 20
    {3, 1, 2}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {1, 2, 3}, {1, 3, 2}, {1, 3, 2}, {2, 1, 3}, {3, 1, 2}, {1, 2, 3},
    // 21 to 30
    {3, 2, 1}, {3, 1, 2}, {2, 1, 3}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}, {3, 2, 1}, {1, 2, 3}, {3, 1, 2},
    // 31 to 40
    {3, 2, 1}, {3, 2, 1}, {3, 1, 2}, {2, 3, 1}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}, {3, 2, 1}, {3, 1, 2}, {1, 1, 1},
}};
// clang-format on

std::array<int, 3> PuntosDe(const EntradaPregunta& e)
{
    return {e.Puntos1, e.Puntos2, e.Puntos3};
}

// "19, 9, 9": numbers as a failing comparison should print them.
QString Lista(const auto& numeros)
{
    QStringList lista;
    for (const int n : numeros)
        lista << QString::number(n);
    return lista.join(", ");
}

} // namespace

// The points of every entry, as the bank must hold them.
void TestBancoPreguntas::puntos()
{
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const auto esperados = Puntos[static_cast<std::size_t>(k - 1)];
        QVERIFY2(PuntosDe(Entrada(k)) == esperados,
            qPrintable(QString("entrada %1: %2, se esperaban %3")
                           .arg(k)
                           .arg(Lista(PuntosDe(Entrada(k))))
                           .arg(Lista(esperados))));
    }
}

// What the bank's points add up to, summed from the bank: the totals of whole runs that the
// rating's bands are drawn around, and which the other tests take from the bank.
void TestBancoPreguntas::totales()
{
    QList<int> siempreUno;
    std::array<int, 3> notaMaxima{};
    std::set<int> alcanzables{0};
    for (int k = 1; k <= NumeroPreguntas; ++k) {
        const auto puntos = PuntosDe(Entrada(k));
        const std::set<int> distintos(puntos.begin(), puntos.end());
        if (distintos == std::set<int>{1})
            siempreUno << k;
        else
            QVERIFY2(distintos == (std::set<int>{1, 2, 3}), qPrintable(QString("entrada %1").arg(k)));
        for (std::size_t i = 0; i < puntos.size(); ++i)
            notaMaxima[i] += puntos[i] == 3;
        std::set<int> siguientes;
        for (const int t : alcanzables)
            for (const int p : puntos)
                siguientes.insert(t + p);
        alcanzables = std::move(siguientes);
    }
    QCOMPARE(Lista(siempreUno), "7, 10, 40");
    QCOMPARE(Lista(notaMaxima), "19, 9, 9");

    QCOMPARE(totales::SiempreLaRespuesta(1), 88);
    QCOMPARE(totales::SiempreLaRespuesta(2), 71);
    QCOMPARE(totales::SiempreLaRespuesta(3), 72);
    QCOMPARE(totales::Minimo(), 40);
    QCOMPARE(totales::Maximo(), 114);
    // Every total in between can be reached too, so every rating band can, and nothing near the
    // 16-bit limit can.
    QCOMPARE(*alcanzables.begin(), totales::Minimo());
    QCOMPARE(*alcanzables.rbegin(), totales::Maximo());
    QCOMPARE(alcanzables.size(), std::size_t{75});
}
