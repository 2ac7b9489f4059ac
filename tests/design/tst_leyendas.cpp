#include "leyenda.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

// The product's one caption rule (design/leyenda.*: "&" marks the access key, "&&" is an "&"),
// which the page's build uses, held to what Qt itself makes of the same captions: the text it
// draws for a label with access-key marks, and the access key a push button takes from it. The
// cases are tests/design/leyendas.tsv's, whose own columns are held to Qt as well.
namespace {

// Drawn as a button draws its label, the marks processed; without the underline, so that the
// caption and the plain text it should show draw alike.
QImage Dibujo(const QString& texto, int marcas)
{
    QImage imagen(320, 40, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.drawText(imagen.rect(), Qt::AlignCenter | marcas, texto);
    return imagen;
}

QString Atajo(const std::string& tecla)
{
    return tecla.empty() ? QString() : "Alt+" + QString::fromStdString(tecla).toUpper();
}

} // namespace

class TestLeyendas : public QObject {
    Q_OBJECT

private slots:
    void leyendas_data();
    void leyendas();
};

void TestLeyendas::leyendas_data()
{
    QTest::addColumn<QString>("leyenda");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("tecla");
    QFile tabla(QStringLiteral(TABLA_LEYENDAS));
    QVERIFY(tabla.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& linea : QString::fromUtf8(tabla.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (linea.startsWith('#'))
            continue;
        const QStringList campos = linea.split('\t');
        QCOMPARE(campos.size(), 3);
        QTest::newRow(qPrintable(campos[0])) << campos[0] << campos[1] << campos[2];
    }
}

void TestLeyendas::leyendas()
{
    QFETCH(QString, leyenda);
    QFETCH(QString, mostrada);
    QFETCH(QString, tecla);

    // Qt's reading: the table is right.
    QPushButton boton;
    boton.setText(leyenda);
    const QString atajoQt = boton.shortcut().toString();
    QCOMPARE(atajoQt, Atajo(tecla.toStdString()));
    const QImage dibujoQt = Dibujo(leyenda, Qt::TextHideMnemonic);
    QVERIFY(dibujoQt == Dibujo(mostrada, 0));

    // The product's rule reads the caption as Qt does.
    const diseno::Leyenda partida = diseno::PartirLeyenda(leyenda.toStdString());
    QCOMPARE(QString::fromStdString(partida.Texto()), mostrada);
    QVERIFY(Dibujo(QString::fromStdString(partida.Texto()), 0) == dibujoQt);
    QCOMPARE(Atajo(partida.tecla), atajoQt);
}

QTEST_MAIN(TestLeyendas)
#include "tst_leyendas.moc"
