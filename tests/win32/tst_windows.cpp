#include "tst_windows.h"

#include "diseno_pruebas.h"
#include "totales_banco.h"
#include "vistas_windows.h"

using namespace disenopruebas;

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
    Ajustar(escritorio, ppp, PrefijoWine::ResaltadoEstandar);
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
    // Wine may name the window in WM_NAME, which the search matches, a moment before it sets the
    // window manager's own name.
    const QString nombre = QString("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(titulo);
    EscritorioX::Esperar([&] { return escritorio.Propiedad(ventana, "_NET_WM_NAME") == nombre; }, 5000);
    QCOMPARE(escritorio.Propiedad(ventana, "_NET_WM_NAME"), nombre);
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
    QVERIFY2(escritorio.Pantalla().contains(ventanaX), qPrintable(geometria));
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

QTEST_GUILESS_MAIN(TestWindows)
#include "moc_tst_windows.cpp"
