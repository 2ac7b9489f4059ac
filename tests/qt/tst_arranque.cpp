#include "arranque.h"
#include "ayuda_ventanas.h"
#include "estilo.h"
#include "sesion.h"

#include <QPushButton>
#include <QtTest>
#include <QWindow>

#include <functional>

using namespace ayuda;

Q_DECLARE_METATYPE(std::function<void(MsgPuntuacion*)>)

// The end rule, with the real start-up, the real window kinds and the real event loop: the
// program ends exactly when the main window is unloaded, and never when the rating dialog closes.
class TestArranque : public QObject {
    Q_OBJECT

private slots:
    // The program's style, as its application framework sets it.
    void initTestCase()
    {
        EstiloZumbalandia::Usar();
        ayuda::SinAvisosDeRaise();
    }
    void cerrarPrincipal_data();
    void cerrarPrincipal();
    void cerrarDialogo_data();
    void cerrarDialogo();

private:
    static void Pulsar(Principal* principal) { QTest::mouseClick(Control(principal, "Boton"), Qt::LeftButton); }
    // Runs the event loop as the program does; gives up with 99 after a while.
    static int Ejecutar()
    {
        QTimer vigilante;
        vigilante.setSingleShot(true);
        QObject::connect(&vigilante, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        vigilante.start(10000);
        return QApplication::exec();
    }
};

void TestArranque::cerrarPrincipal_data()
{
    QTest::addColumn<int>("pulsaciones");
    QTest::newRow("antes de empezar") << 0;
    QTest::newRow("en la pregunta 5") << 5;
    QTest::newRow("con la puntuación final") << 41;
}

void TestArranque::cerrarPrincipal()
{
    QFETCH(int, pulsaciones);
    QPointer<Principal> principal = ArrancarPrincipal();
    QVERIFY(principal->isVisible());
    QCOMPARE(Texto(principal, "Etiqueta"), Q(TextoIntroduccion));

    QTimer::singleShot(0, principal, [&] {
        for (int i = 0; i < pulsaciones; ++i) {
            if (i == 40)
                QTimer::singleShot(0, [] { DialogoModal()->close(); });
            Pulsar(principal);
        }
        principal->windowHandle()->close();
    });
    QCOMPARE(Ejecutar(), 0);
    QVERIFY(!principal);
}

void TestArranque::cerrarDialogo_data()
{
    QTest::addColumn<std::function<void(MsgPuntuacion*)>>("cerrar");
    QTest::newRow("Aceptar") << std::function<void(MsgPuntuacion*)>(
        [](MsgPuntuacion* d) { QTest::mouseClick(Control(d, "OKButton"), Qt::LeftButton); });
    QTest::newRow("casilla de cierre") << std::function<void(MsgPuntuacion*)>(
        [](MsgPuntuacion* d) { d->windowHandle()->close(); });
}

void TestArranque::cerrarDialogo()
{
    QFETCH(std::function<void(MsgPuntuacion*)>, cerrar);
    QPointer<Principal> principal = ArrancarPrincipal();
    bool sigueTrasElDialogo = false;

    QTimer::singleShot(0, principal, [&] {
        for (int i = 0; i < 40; ++i)
            Pulsar(principal);
        QTimer::singleShot(0, [&] { cerrar(DialogoModal()); });
        Pulsar(principal);
        // Had the dialog's closing ended the program, the loop would stop before this runs.
        QTimer::singleShot(200, principal, [&] {
            sigueTrasElDialogo = principal->isVisible() && Texto(principal, "Boton") == "Salir";
            Pulsar(principal);
        });
    });
    QCOMPARE(Ejecutar(), 0);
    QVERIFY(sigueTrasElDialogo);
    QVERIFY(!principal);
}

QTEST_MAIN(TestArranque)
#include "tst_arranque.moc"
