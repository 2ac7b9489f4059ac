#include "aplicacion.h"
#include "diseno_pruebas.h"
#include "estilo.h"
#include "msgpuntuacion.h"
#include "principal.h"

#include <QGroupBox>
#include <QtTest>

// The program's look, as its application framework sets it: Fusion with classic frame captions.
// Registered with another style asked for (QT_STYLE_OVERRIDE), which must change nothing.
class TestEstilo : public QObject {
    Q_OBJECT

private slots:
    void estiloPropio();
    void marcos_data();
    void marcos();
};

void TestEstilo::estiloPropio()
{
    QVERIFY(!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"));
    QVERIFY(qobject_cast<EstiloZumbalandia*>(QApplication::style()));
    Principal principal;
    QVERIFY(qobject_cast<EstiloZumbalandia*>(principal.findChild<QWidget*>("Option1")->style()));
}

void TestEstilo::marcos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::newRow("Pregunta") << "Pregunta";
    QTest::newRow("Respuestas") << "Frame3";
    QTest::newRow("Resultado") << "Resultado";
}

// A frame's caption is set into its top edge, breaking the outline, and its inside is exactly the
// window's dark blue.
void TestEstilo::marcos()
{
    QFETCH(QString, nombre);
    const QColor azulOscuro = disenopruebas::Color(diseno::Principal.fondo);
    Principal principal;
    MsgPuntuacion dialogo;
    auto* marco = principal.findChild<QGroupBox*>(nombre);
    if (!marco)
        marco = dialogo.findChild<QGroupBox*>(nombre);
    QVERIFY(marco);
    const QImage imagen = marco->grab().toImage();

    // The outline's top edge: the first row, from the top, that is not background at the left.
    int arriba = 0;
    while (arriba < imagen.height() && imagen.pixelColor(1, arriba) == azulOscuro)
        ++arriba;
    const QColor linea = imagen.pixelColor(3, arriba);
    QVERIFY(linea != azulOscuro);
    const int alto = marco->fontMetrics().height();
    QVERIFY2(arriba > alto / 4 && arriba < alto, "el contorno no pasa por el título");
    const int ancho = marco->fontMetrics().horizontalAdvance(marco->title());
    for (int x = 12; x < 8 + ancho - 4; ++x)
        QVERIFY2(
            imagen.pixelColor(x, arriba) != linea, qPrintable(QString("el contorno cruza el título en %1").arg(x)));

    // Inside, clear of the outline and of the controls.
    QCOMPARE(imagen.pixelColor(4, imagen.height() - 6), azulOscuro);
    QCOMPARE(imagen.pixelColor(4, alto + 4), azulOscuro);
}

int main(int argc, char* argv[])
{
    AplicacionTest aplicacion(argc, argv);
    TestEstilo prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_estilo.moc"
