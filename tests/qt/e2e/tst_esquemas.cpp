#include "contraste_qt.h"
#include "diseno_pruebas.h"
#include "escritorio_x.h"

#include <QDir>
#include <QtTest>

// The program on a real X server under colour schemes that people use, read by Qt itself from
// their files (KDE's kdeglobals, qt6ct's schemes): whatever the scheme, the answers, the score
// and the answers' circles can be read, measured on the pixels drawn on the screen.
namespace {

using namespace disenopruebas;

const QColor AzulOscuro = Color(diseno::Principal.fondo);

// The colour that covers most of the zone besides the background.
QColor Predominante(const QImage& pantalla, const QRect& zona)
{
    QHash<QRgb, int> cuenta;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (pantalla.pixelColor(x, y) != AzulOscuro)
                ++cuenta[pantalla.pixel(x, y)];
    QRgb mas = 0;
    for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
        if (it.value() > cuenta.value(mas))
            mas = it.key();
    return QColor(mas);
}

// The mean lightness of the zone, from 0 to 1 (a button's face is a gradient).
double Claridad(const QImage& pantalla, const QRect& zona)
{
    double suma = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            suma += pantalla.pixelColor(x, y).lightnessF();
    return suma / (zona.width() * zona.height());
}

// What is drawn in the zone (the selector's circle), where it stands out from the background.
QRect Dibujo(const QImage& pantalla, const QRect& zona)
{
    QRect dibujo;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (Contraste(pantalla.pixelColor(x, y), AzulOscuro) > 1.5)
                dibujo |= QRect(x, y, 1, 1);
    return dibujo;
}

bool Escribir(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile archivo(ruta);
    return archivo.open(QIODevice::WriteOnly) && archivo.write(contenido) == contenido.size();
}

} // namespace

class TestEsquemas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void legible_data();
    void legible();

private:
    EscritorioX m_escritorio;
    QProcess* m_programa = nullptr;
};

void TestEsquemas::initTestCase()
{
    QString error;
    QVERIFY2(m_escritorio.Iniciar(&error), qPrintable(error));
    // Both schemes wait in the desktop's home; each row tells Qt which one to read.
    const QString casa = m_escritorio.Entorno().value("HOME");
    QFile kde(QStringLiteral(ESQUEMAS "/kdeglobals"));
    QVERIFY(kde.open(QIODevice::ReadOnly));
    QVERIFY(Escribir(casa + "/.config/kdeglobals", kde.readAll()));
    QVERIFY(QFile::exists(QStringLiteral("/usr/share/qt6ct/colors/airy.conf")));
}

void TestEsquemas::cleanup()
{
    if (m_programa && m_programa->state() != QProcess::NotRunning) {
        m_programa->kill();
        m_programa->waitForFinished(5000);
    }
}

void TestEsquemas::legible_data()
{
    QTest::addColumn<QStringList>("entorno");
    QTest::addColumn<QString>("esquemaQt6ct");
    QTest::addColumn<bool>("botonOscuro"); // the scheme's own button face, to show that it was read

    QTest::newRow("sin esquema") << QStringList() << QString() << false;
    // Selected text 48,52,70: 1.02:1 on the dark blue; a base colour that vanishes on it.
    QTest::newRow("KDE oscuro") << QStringList{"XDG_CURRENT_DESKTOP=KDE", "KDE_SESSION_VERSION=5"} << QString() << true;
    // qt6ct's shipped schemes: "airy" has near-black selected text (1.57:1), "darker" a dark base.
    QTest::newRow("qt6ct airy") << QStringList{"QT_QPA_PLATFORMTHEME=qt6ct"} << "airy" << false;
    QTest::newRow("qt6ct darker") << QStringList{"QT_QPA_PLATFORMTHEME=qt6ct"} << "darker" << true;
}

void TestEsquemas::legible()
{
    QFETCH(QStringList, entorno);
    QFETCH(QString, esquemaQt6ct);
    QFETCH(bool, botonOscuro);

    const QString casa = m_escritorio.Entorno().value("HOME");
    QVERIFY(Escribir(casa + "/.config/qt6ct/qt6ct.conf",
        QString("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/%1.conf\ncustom_palette=true\n")
            .arg(esquemaQt6ct)
            .toUtf8()));
    QProcessEnvironment extra;
    for (const QString& variable : entorno)
        extra.insert(variable.section('=', 0, 0), variable.section('=', 1));
    m_programa = m_escritorio.Lanzar(QStringLiteral(PROGRAMA), {}, extra);
    QVERIFY(m_programa);
    const QString ventana = m_escritorio.EsperarVentana(PatronTitulo(diseno::Principal));
    QVERIFY(!ventana.isEmpty());
    const QRect cliente = m_escritorio.GeometriaCliente(ventana);
    auto enPantalla
        = [&](const char* nombre) { return EnVentana(diseno::Principal, nombre).translated(cliente.topLeft()); };

    // The first press shows the answers and the score.
    m_escritorio.Teclas({"Return"});
    QImage pantalla;
    QVERIFY(EscritorioX::Esperar([&] {
        pantalla = m_escritorio.Captura();
        return ContrasteDelTexto(pantalla, enPantalla("Imagen"), AzulOscuro) < 1.1; // the picture is gone
    }));
    QTest::qWait(300);
    pantalla = m_escritorio.Captura();

    // A strip of the button's face, left of its text.
    const QRect boton = enPantalla("Boton");
    QCOMPARE(Claridad(pantalla, QRect(boton.left() + 3, boton.top() + 4, 5, boton.height() - 8)) < 0.4, botonOscuro);

    const QString ilegibles = TextosIlegibles(pantalla, enPantalla, AzulOscuro);
    QVERIFY2(ilegibles.isEmpty(), qPrintable(ilegibles));

    // The circles on the dark blue, and the selected one's dot on its circle.
    const auto selector = [&](const char* nombre) {
        const QRect opcion = enPantalla(nombre);
        return QRect(opcion.left(), opcion.top(), AnchoSelector, opcion.height());
    };
    const QColor circulo = Predominante(pantalla, selector("Option2"));
    QCOMPARE(Predominante(pantalla, selector("Option3")), circulo);
    QVERIFY2(Contraste(circulo, AzulOscuro) >= 3, qPrintable(circulo.name()));
    // The selected one's circle is where the others' is, in its own box; its dot is what stands out
    // most inside it.
    const QRect circuloVacio = Dibujo(pantalla, selector("Option2"));
    const QRect dentro
        = circuloVacio.translated(0, enPantalla("Option1").top() - enPantalla("Option2").top()).adjusted(3, 3, -3, -3);
    QColor punto = circulo;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (Contraste(pantalla.pixelColor(x, y), circulo) > Contraste(punto, circulo))
                punto = pantalla.pixelColor(x, y);
    QVERIFY2(Contraste(punto, circulo) >= 3, qPrintable(punto.name() + " sobre " + circulo.name()));
}

QTEST_GUILESS_MAIN(TestEsquemas)
#include "tst_esquemas.moc"
