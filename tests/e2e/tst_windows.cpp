#include "contraste_qt.h"
#include "diseno_pruebas.h"
#include "escritorio_x.h"
#include "prefijo_wine.h"
#include "totales_banco.h"
#include "vistas_windows.h"

#include <QtTest>

#include <cmath>
#include <memory>

// The Windows program under Wine, on the test's own X server with a window manager and a Wine
// prefix made afresh: a test program of ours, also a Windows program, drives the real windows
// from outside (conductor.exe, tests/win32/) and checks them against their designs and the
// engine: whole runs that end in each band of the rating, the rating dialog closed in each way,
// an error in the last press, the keyboard on the first questions, a whole run by keys heard as a
// screen reader hears it, whole runs at 150 % and 200 %. This side checks what X sees of the main
// window and the program's end, what Wine writes of the program's calls to the accessibility
// service, the window's icon and the picture pixel for pixel, and measures the answers' colours on
// the screen under a dark colour for selected text. ZUMBA_PROGRAMA_WINDOWS runs another build
// instead; ZUMBA_CAPTURAS=<folder> leaves the screenshots there.
namespace {

using namespace disenopruebas;

const QColor AzulOscuro = Color(diseno::Principal.fondo);

// A dark colour for selected text, as three of Windows 11's contrast themes have.
const QString ResaltadoOscuro = QStringLiteral("43 43 43");
const QString ResaltadoEstandar = PrefijoWine::ResaltadoEstandar;

void Guardar(const QImage& captura, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("ZUMBA_CAPTURAS");
    if (!carpeta.isEmpty() && QDir().mkpath(carpeta))
        captura.save(QDir(carpeta).filePath(nombre));
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void testCompleto_data();
    void testCompleto();
    void legibleConResaltadoOscuro();
    void iconoEImagen();

private:
    QProcessEnvironment Vino(const QString& depurar = QStringLiteral("-all")) const { return m_prefijo.Vino(depurar); }
    void Ajustar(EscritorioX& escritorio, int ppp, const QString& resaltado)
    {
        QVERIFY(m_prefijo.Ajustar(escritorio, ppp, resaltado));
    }
    // The desktop for that DPI: a screen large enough for the main window at 200 %.
    EscritorioX& Escritorio(int ppp);
    // The program on the first desktop, until its main window is mapped; the window's id.
    QString Arrancar();

    // The smallest usual laptop screen, where the main window does not fit at 150 %.
    EscritorioX m_escritorio{EscritorioX::Bus::Ninguno, QSize(1366, 768)};
    std::unique_ptr<EscritorioX> m_grande;
    PrefijoWine m_prefijo;
    QProcess* m_programa = nullptr;
};

void TestWindows::initTestCase()
{
    QString error;
    QVERIFY2(m_escritorio.Iniciar(&error), qPrintable(error));
    QVERIFY2(m_prefijo.Iniciar(m_escritorio, &error), qPrintable(error));
}

EscritorioX& TestWindows::Escritorio(int ppp)
{
    if (ppp <= 144)
        return m_escritorio;
    if (!m_grande) {
        m_grande = std::make_unique<EscritorioX>(EscritorioX::Bus::Ninguno, QSize(2560, 1600));
        QString error;
        if (!m_grande->Iniciar(&error))
            qWarning("%s", qPrintable(error));
    }
    return *m_grande;
}

QString TestWindows::Arrancar()
{
    const QString programa = qEnvironmentVariable("ZUMBA_PROGRAMA_WINDOWS", QStringLiteral(PROGRAMA_WINDOWS));
    m_programa = m_escritorio.Lanzar("wine", {programa}, Vino());
    return m_programa ? m_escritorio.EsperarVentana(PatronTitulo(diseno::Principal), 30000) : QString();
}

void TestWindows::cleanup()
{
    if (m_programa && m_programa->state() != QProcess::NotRunning) {
        m_programa->kill();
        m_programa->waitForFinished(5000);
    }
}

void TestWindows::testCompleto_data()
{
    QTest::addColumn<QString>("estrategia");
    QTest::addColumn<QString>("final");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("ppp");
    struct Fila {
        const char* nombre;
        const char* estrategia;
        const char* final;
        int total;
        int ppp;
    };
    const Fila filas[] = {
        {"siempre la primera: suspenso medio, Aceptar", "1", "aceptar", totales::SiempreLaRespuesta(1), 96},
        {"siempre la segunda: suspenso bajo, Enter", "2", "intro", totales::SiempreLaRespuesta(2), 96},
        {"la de más puntos: suspenso claro, botón de cerrar", "max", "cerrar", totales::Maximo(), 96},
        {"un control cerrado desde fuera: error en la última pulsación", "1", "error", totales::SiempreLaRespuesta(1),
            96},
        // Alt+E, then the third answer scored twice, by Enter and by Space on the button: 2 + 1.
        {"el teclado en las primeras preguntas", "1", "teclado", 3, 96},
        // What a screen reader is told, heard from outside through the system's accessibility.
        {"con lector de pantalla, por teclado: la de más puntos", "max", "lector", totales::Maximo(), 96},
        // At 150 % the main window does not fit the screen at the design's place.
        {"a 144 ppp: siempre la primera, Aceptar", "1", "aceptar", totales::SiempreLaRespuesta(1), 144},
        {"a 192 ppp: siempre la segunda, Enter", "2", "intro", totales::SiempreLaRespuesta(2), 192},
    };
    for (const Fila& f : filas)
        QTest::newRow(f.nombre) << QString(f.estrategia) << QString(f.final) << f.total << f.ppp;
}

void TestWindows::testCompleto()
{
    QFETCH(QString, estrategia);
    QFETCH(QString, final);
    QFETCH(int, total);
    QFETCH(int, ppp);
    EscritorioX& escritorio = Escritorio(ppp);
    Ajustar(escritorio, ppp, ResaltadoEstandar);
    const QString programa = qEnvironmentVariable("ZUMBA_PROGRAMA_WINDOWS", QStringLiteral(PROGRAMA_WINDOWS));
    // With a screen reader, Wine says what the program asks of its accessibility service, which it
    // does not implement (vistas_windows.h).
    const bool lector = final == "lector";
    m_programa
        = escritorio.Lanzar("wine", {programa, "--opciones", "ignoradas"}, Vino(lector ? "-all,fixme+oleacc" : "-all"));
    QVERIFY(m_programa);
    const QString titulo = disenopruebas::Titulo(diseno::Principal);
    const QString patron = disenopruebas::PatronTitulo(diseno::Principal);
    const QString ventana = escritorio.EsperarVentana(patron, 30000);
    QVERIFY(!ventana.isEmpty());
    QCOMPARE(escritorio.Propiedad(ventana, "_NET_WM_NAME"), QString("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(titulo));
    // Wine draws a tool window's frame itself, so the X window is the whole Windows window: the
    // design's client area at the screen's scale inside it, framed by a border and a narrow title
    // bar, whole on the screen where it fits. The test program checks the client area exactly,
    // from the Windows side.
    const QSize cliente = Rect(diseno::Principal.cliente).size() * (ppp / 96.0);
    const QRect ventanaX = escritorio.GeometriaCliente(ventana);
    const QString geometria
        = QString("%1,%2 %3x%4").arg(ventanaX.x()).arg(ventanaX.y()).arg(ventanaX.width()).arg(ventanaX.height());
    const QSize marco = ventanaX.size() - cliente;
    QVERIFY2(marco.width() >= 0 && marco.height() >= 0 && marco.width() <= 8 * ppp / 96
            && marco.height() <= 20 * ppp / 96 + 20,
        qPrintable(geometria));
    QVERIFY2(QRect(QPoint(0, 0), escritorio.Captura().size()).contains(ventanaX), qPrintable(geometria));
    if (ppp == 96)
        QVERIFY2(ventanaX.contains(Rect(diseno::Principal.cliente)), qPrintable(geometria));

    QProcess* conductor
        = escritorio.Lanzar("wine", {QStringLiteral(CONDUCTOR), estrategia, final, QString::number(ppp)}, Vino());
    QVERIFY(conductor);
    QVERIFY(conductor->waitForFinished(120000));
    // Wine writes a console program's line ends as CR LF.
    const QByteArray informe = conductor->readAllStandardOutput().replace('\r', "");
    QVERIFY2(conductor->exitCode() == 0, informe.constData());
    QCOMPARE(informe.trimmed(), QByteArray("total ") + QByteArray::number(total));

    // "Salir" or the close box ended the program, with status 0 and nothing written.
    QVERIFY(m_programa->waitForFinished(30000));
    QCOMPARE(m_programa->exitCode(), 0);
    QCOMPARE(m_programa->readAllStandardOutput(), QByteArray());
    const QByteArray error = m_programa->readAllStandardError();
    if (lector)
        QVERIFY2(AnotacionesQueFaltan(error).isEmpty(), qPrintable(AnotacionesQueFaltan(error)));
    else
        QCOMPARE(error, QByteArray());
    QVERIFY(!escritorio.HayVentana(patron));
}

// The answers and the score in the system's colour for selected text, set dark in the prefix's
// registry as three of Windows 11's contrast themes set it: still readable on the dark blue,
// measured on the screen's pixels.
void TestWindows::legibleConResaltadoOscuro()
{
    Ajustar(m_escritorio, 96, ResaltadoOscuro);
    const QString ventana = Arrancar();
    QVERIFY(!ventana.isEmpty());
    const QRect ventanaX = m_escritorio.GeometriaCliente(ventana);
    QImage pantalla;
    QPoint origen;
    QVERIFY(EscritorioX::Esperar([&] {
        pantalla = m_escritorio.Captura();
        origen = OrigenCliente(pantalla, ventanaX, AzulOscuro);
        return ventanaX.contains(origen + EnVentana(diseno::Principal, "Boton").center());
    }));
    auto enPantalla = [&](const char* nombre) { return EnVentana(diseno::Principal, nombre).translated(origen); };

    // A click on "Empezar" shows the answers and the score; the picture goes.
    m_escritorio.Clic(enPantalla("Boton").center());
    QVERIFY(EscritorioX::Esperar([&] {
        pantalla = m_escritorio.Captura();
        return ContrasteDelTexto(pantalla, enPantalla("Imagen"), AzulOscuro) < 1.1;
    }));
    QTest::qWait(300);
    pantalla = m_escritorio.Captura();
    Guardar(pantalla.copy(ventanaX), "windows-resaltado-oscuro.png");

    const QString ilegibles = TextosIlegibles(pantalla, enPantalla, AzulOscuro);
    QVERIFY2(ilegibles.isEmpty(), qPrintable(ilegibles));
}

// The window's own icon, as Wine hands it to the window manager, and the picture on the screen: the
// design's files pixel for pixel.
void TestWindows::iconoEImagen()
{
    Ajustar(m_escritorio, 96, ResaltadoEstandar);
    const QString ventana = Arrancar();
    QVERIFY(!ventana.isEmpty());

    const QImage ico(QStringLiteral(CARPETA_DISENOS "/principal.ico"));
    QString diferencia;
    QVERIFY2(EscritorioX::Esperar([&] { return (diferencia = IconoDistinto(m_escritorio, ventana, ico)).isEmpty(); }),
        qPrintable(diferencia));

    const QImage gif(QStringLiteral(CARPETA_DISENOS "/imagen.gif"));
    const QRect ventanaX = m_escritorio.GeometriaCliente(ventana);
    QString distinto;
    QVERIFY2(EscritorioX::Esperar([&] {
        const QImage pantalla = m_escritorio.Captura();
        const QPoint imagen
            = EnVentana(diseno::Principal, "Imagen").topLeft() + OrigenCliente(pantalla, ventanaX, AzulOscuro);
        distinto = PixelesDistintos(pantalla, imagen, gif);
        return distinto.isEmpty();
    }),
        qPrintable(distinto));
}

QTEST_GUILESS_MAIN(TestWindows)
#include "tst_windows.moc"
