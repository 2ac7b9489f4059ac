#include "tst_lector.h"

#include "banco_preguntas.h"
#include "diseno_pruebas.h"

#include <QFile>

#include <signal.h>
#include <sys/prctl.h>

using lector::Elegida;

QStringList TestLector::Dicho()
{
    QFile archivo(m_registro);
    if (!archivo.open(QIODevice::ReadOnly) || !archivo.seek(m_leidos))
        return m_dicho;
    // Whole lines only: the rest of a line still being written is read next time.
    const QByteArray nuevo = archivo.readAll();
    const qsizetype fin = nuevo.lastIndexOf('\n') + 1;
    m_leidos += fin;
    QList<QByteArray> lineas = nuevo.left(fin).split('\n');
    lineas.removeLast();
    for (const QByteArray& linea : std::as_const(lineas))
        m_dicho << QString::fromUtf8(linea);
    return m_dicho;
}

bool TestLector::EsperarDicho(const QString& texto, int milisegundos)
{
    // The first check searches all that was said; each of the others only what came since.
    qsizetype visto = 0;
    return EscritorioX::Esperar(
        [&] {
            const QStringList dicho = Dicho();
            const bool oido
                = std::any_of(dicho.begin() + visto, dicho.end(), [&](const QString& d) { return d.contains(texto); });
            visto = dicho.size();
            return oido;
        },
        milisegundos);
}

void TestLector::initTestCase()
{
    QString error;
    QVERIFY2(m_escritorio.Iniciar(&error), qPrintable(error));
    QVERIFY(m_carpeta.isValid());
    QVERIFY(QDir(m_carpeta.path()).mkdir("orca"));
    m_registro = m_carpeta.filePath("dicho.txt");

    // Orca with settings of its own (an empty folder, kept in memory): nothing of the user's.
    // Started beside any other Orca of the machine, on the desktop's own bus, home and runtime
    // folder, what it says written a line an utterance (orca/lanzar_orca.py), and ended with the
    // desktop by its process id.
    QProcessEnvironment orca;
    orca.insert("GSETTINGS_BACKEND", "memory");
    QProcess* lector = m_escritorio.Lanzar(
        "python3", {QStringLiteral(CARPETA_ORCA "/lanzar_orca.py"), m_carpeta.filePath("orca"), m_registro}, orca);
    QVERIFY2(lector, "no arranca orca (paquete orca)");
    QVERIFY2(EsperarDicho("Screen reader on", 30000),
        qPrintable("Orca no se puso en marcha: " + QString::fromLocal8Bit(lector->readAllStandardError().right(2000))));
}

void TestLector::cleanup()
{
    if (m_programa && m_programa->state() != QProcess::NotRunning) {
        m_programa->kill();
        m_programa->waitForFinished(5000);
    }
}

QString TestLector::Arrancar()
{
    m_programa = std::make_unique<QProcess>();
    m_programa->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_programa->setProcessEnvironment(m_escritorio.Entorno());
    m_programa->start(QStringLiteral(PROGRAMA), {});
    if (!m_programa->waitForStarted(10000))
        return {};
    const QString principal = m_escritorio.EsperarVentana(disenopruebas::PatronTitulo(diseno::Principal));
    if (principal.isEmpty() || !EscritorioX::Esperar([&] { return m_escritorio.VentanaActiva() == principal; }))
        return {};
    return principal;
}

void TestLector::Terminar(const QString& principal, bool escuchar)
{
    const QString dialogo = m_escritorio.EsperarVentana(disenopruebas::PatronTitulo(diseno::MsgPuntuacion), 60000);
    QVERIFY(!dialogo.isEmpty());
    QVERIFY(EscritorioX::Esperar([&] { return m_escritorio.VentanaActiva() == dialogo; }));
    m_escritorio.Teclas({"Return"});
    QVERIFY(EscritorioX::Esperar([&] { return m_escritorio.VentanaActiva() == principal; }));
    if (escuchar)
        QVERIFY2(EsperarDicho("Salir push button"), "no se oyó «Salir»");
    m_escritorio.Teclas({"Return"});
    QVERIFY(m_programa->waitForFinished(10000));
    const QByteArray error = m_programa->readAllStandardError();
    QVERIFY2(error.isEmpty(), error.constData());
    QCOMPARE(m_programa->exitCode(), 0);
}

QList<QStringList> TestLector::ObjetosAtspi() const
{
    QList<QStringList> objetos;
    // Walking the tree is a D-Bus call an object: on a busy machine it takes its time.
    const QByteArray salida = m_escritorio.Herramienta(
        "python3", {QStringLiteral(CARPETA_E2E "/atspi_objetos.py"), "ridevavezuruvov"}, 45000);
    for (const QByteArray& linea : salida.split('\n'))
        if (!linea.isEmpty())
            objetos << QString::fromUtf8(linea).split('\t');
    return objetos;
}

// The keys of a whole test by keyboard: Alt+E; then at each question Tab to the answers, the
// arrows to the one chosen, Tab back to the button, Enter. One list of keys a press.
QList<QStringList> TestLector::TeclasDelTest(int* total, QList<int>* totales)
{
    QList<QStringList> pulsaciones{{"alt+e"}};
    int marcada = 1;
    *total = 0;
    for (int k = 1; k <= 40; ++k) {
        QStringList teclas{"Tab"};
        for (; marcada < Elegida(k); ++marcada)
            teclas << "Down";
        for (; marcada > Elegida(k); --marcada)
            teclas << "Up";
        teclas << "Tab"
               << "Return";
        pulsaciones << teclas;
        const EntradaPregunta& entrada = Entrada(k);
        *total += Elegida(k) == 1 ? entrada.Puntos1 : Elegida(k) == 2 ? entrada.Puntos2 : entrada.Puntos3;
        *totales << *total;
    }
    return pulsaciones;
}

QTEST_GUILESS_MAIN(TestLector)
#include "moc_tst_lector.cpp"
