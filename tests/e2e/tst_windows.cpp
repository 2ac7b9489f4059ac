#include "diseno_pruebas.h"
#include "escritorio_x.h"
#include "totales_banco.h"

#include <QtTest>

// The Windows program under Wine, on the test's own X server with a window manager and a Wine
// prefix made afresh: a test program of ours, also a Windows program, drives the real windows
// from outside (conductor.exe, tests/win32/) and checks them against their designs and the
// engine: whole runs that end in each band of the rating, the rating dialog closed in each way,
// an error in the last press, the keyboard on the first questions. This side checks what X sees
// of the main window and the program's end. ZUMBA_PROGRAMA_WINDOWS runs another build instead.
class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void testCompleto_data();
    void testCompleto();

private:
    QProcessEnvironment Vino() const;

    EscritorioX m_escritorio{EscritorioX::Bus::Ninguno};
    QTemporaryDir m_prefijo;
    QProcess* m_programa = nullptr;
};

QProcessEnvironment TestWindows::Vino() const
{
    QProcessEnvironment vino;
    vino.insert("WINEPREFIX", m_prefijo.path());
    vino.insert("WINEDEBUG", "-all");
    // No Mono or Gecko to install: the program needs neither.
    vino.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
    return vino;
}

void TestWindows::initTestCase()
{
    QString error;
    QVERIFY2(m_escritorio.Iniciar(&error), qPrintable(error));
    QVERIFY(m_prefijo.isValid());
    QProcess* arranque = m_escritorio.Lanzar("wineboot", {"-i"}, Vino());
    QVERIFY2(arranque, "no arranca wineboot (paquetes wine y wine64)");
    QVERIFY2(arranque->waitForFinished(120000), "wineboot no terminó");
    QCOMPARE(arranque->exitCode(), 0);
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
    QTest::newRow("siempre la primera: suspenso medio, Aceptar") << "1"
                                                                 << "aceptar" << totales::SiempreLaRespuesta(1);
    QTest::newRow("siempre la segunda: suspenso bajo, Enter") << "2"
                                                              << "intro" << totales::SiempreLaRespuesta(2);
    QTest::newRow("la de más puntos: suspenso claro, botón de cerrar") << "max"
                                                                       << "cerrar" << totales::Maximo();
    QTest::newRow("un control cerrado desde fuera: error en la última pulsación")
        << "1"
        << "error" << totales::SiempreLaRespuesta(1);
    // Alt+E, then the third answer scored twice, by Enter and by Space on the button: 2 + 1.
    QTest::newRow("el teclado en las primeras preguntas") << "1"
                                                          << "teclado" << 3;
}

void TestWindows::testCompleto()
{
    QFETCH(QString, estrategia);
    QFETCH(QString, final);
    QFETCH(int, total);
    const QString programa = qEnvironmentVariable("ZUMBA_PROGRAMA_WINDOWS", QStringLiteral(PROGRAMA_WINDOWS));
    m_programa = m_escritorio.Lanzar("wine", {programa, "--opciones", "ignoradas"}, Vino());
    QVERIFY(m_programa);
    const QString titulo = disenopruebas::Titulo(diseno::Principal);
    const QString patron = disenopruebas::PatronTitulo(diseno::Principal);
    const QString ventana = m_escritorio.EsperarVentana(patron, 30000);
    QVERIFY(!ventana.isEmpty());
    QCOMPARE(
        m_escritorio.Propiedad(ventana, "_NET_WM_NAME"), QString("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(titulo));
    // Wine draws a tool window's frame itself, so the X window is the whole Windows window: the
    // design's client area inside it, framed by a border and a narrow title bar. The test program
    // checks the client area exactly, from the Windows side.
    const QRect cliente = disenopruebas::Rect(diseno::Principal.cliente);
    const QRect ventanaX = m_escritorio.GeometriaCliente(ventana);
    QVERIFY2(ventanaX.contains(cliente) && ventanaX.width() - cliente.width() <= 16
            && ventanaX.height() - cliente.height() <= 40,
        qPrintable(
            QString("%1,%2 %3x%4").arg(ventanaX.x()).arg(ventanaX.y()).arg(ventanaX.width()).arg(ventanaX.height())));

    QProcess* conductor = m_escritorio.Lanzar("wine", {QStringLiteral(CONDUCTOR), estrategia, final}, Vino());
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
    QCOMPARE(m_programa->readAllStandardError(), QByteArray());
    QVERIFY(!m_escritorio.HayVentana(patron));
}

QTEST_GUILESS_MAIN(TestWindows)
#include "tst_windows.moc"
