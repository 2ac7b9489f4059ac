#include "diseno_pruebas.h"
#include "escritorio_x.h"

#include <QtTest>

#include <cmath>
#include <memory>

// Both windows open whole on the screen, title bar included, on screens where the design's place
// does not fit (small screens, large scale factors), and at the design's place where it does.
namespace {

using namespace disenopruebas;

// Where a window of the design would open at that scale, its frame around it: moved the least
// that brings the frame whole into the screen.
QRect Esperado(const diseno::Ventana& ventana, double escala, const QMargins& marco, QSize pantalla)
{
    const QRect cliente = Rect(ventana.cliente);
    QRect esperado(QPoint(std::lround(cliente.x() * escala), std::lround(cliente.y() * escala)),
        QSize(std::lround(cliente.width() * escala), std::lround(cliente.height() * escala)));
    esperado = esperado.marginsAdded(marco);
    if (esperado.right() >= pantalla.width())
        esperado.moveRight(pantalla.width() - 1);
    if (esperado.bottom() >= pantalla.height())
        esperado.moveBottom(pantalla.height() - 1);
    return esperado;
}

bool Cerca(const QRect& a, const QRect& b)
{
    // Scaling rounds each edge on its own.
    return std::abs(a.left() - b.left()) <= 2 && std::abs(a.top() - b.top()) <= 2
        && std::abs(a.right() - b.right()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2;
}

// Whether the window is where it should be, once the window manager has framed it.
bool EnSuSitio(const EscritorioX& escritorio, const QString& id, const diseno::Ventana& ventana, double escala,
    QSize pantalla, QRect* marco)
{
    *marco = escritorio.GeometriaMarco(id);
    const QRect cliente = escritorio.GeometriaCliente(id);
    const QMargins bordes(cliente.left() - marco->left(), cliente.top() - marco->top(),
        marco->right() - cliente.right(), marco->bottom() - cliente.bottom());
    return !marco->isEmpty() && Cerca(*marco, Esperado(ventana, escala, bordes, pantalla));
}

QString Texto(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestEnPantalla : public QObject {
    Q_OBJECT

private slots:
    void ventanas_data();
    void ventanas();
};

void TestEnPantalla::ventanas_data()
{
    QTest::addColumn<QSize>("pantalla");
    QTest::addColumn<QString>("escala");

    QTest::newRow("1920x1200, escala 1: el lugar del diseño") << QSize(1920, 1200) << "1";
    QTest::newRow("1280x1024, escala 2") << QSize(1280, 1024) << "2";
    QTest::newRow("1024x768, escala 1.5") << QSize(1024, 768) << "1.5";
    QTest::newRow("800x600, escala 1") << QSize(800, 600) << "1";
}

void TestEnPantalla::ventanas()
{
    QFETCH(QSize, pantalla);
    QFETCH(QString, escala);

    EscritorioX escritorio(EscritorioX::Bus::Ninguno, pantalla);
    QString error;
    QVERIFY2(escritorio.Iniciar(&error), qPrintable(error));
    QProcessEnvironment extra;
    extra.insert("QT_SCALE_FACTOR", escala);
    QProcess* programa = escritorio.Lanzar(QStringLiteral(PROGRAMA), {}, extra);
    QVERIFY(programa);
    const QRect todo(QPoint(0, 0), pantalla);

    const QString principal = escritorio.EsperarVentana(PatronTitulo(diseno::Principal));
    QVERIFY(!principal.isEmpty());
    QRect marco;
    QVERIFY2(EscritorioX::Esperar([&] {
        return EnSuSitio(escritorio, principal, diseno::Principal, escala.toDouble(), pantalla, &marco);
    }),
        qPrintable(Texto(marco)));
    QVERIFY2(todo.contains(marco), qPrintable(Texto(marco)));

    // The rating: 40 presses through the questions, the 41st shows it.
    QStringList teclas;
    for (int i = 0; i < 41; ++i)
        teclas << "Return";
    escritorio.Teclas(teclas);
    const QString dialogo = escritorio.EsperarVentana(PatronTitulo(diseno::MsgPuntuacion), 30000);
    QVERIFY(!dialogo.isEmpty());
    QVERIFY2(EscritorioX::Esperar([&] {
        return EnSuSitio(escritorio, dialogo, diseno::MsgPuntuacion, escala.toDouble(), pantalla, &marco);
    }),
        qPrintable(Texto(marco)));
    QVERIFY2(todo.contains(marco), qPrintable(Texto(marco)));
}

QTEST_GUILESS_MAIN(TestEnPantalla)
#include "tst_en_pantalla.moc"
