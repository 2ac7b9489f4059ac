#include "banco_preguntas.h"
#include "diseno_pruebas.h"
#include "escritorio_x.h"
#include "principal.h"
#include "sesion.h"
#include "veredicto.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <sys/prctl.h>

// A blind user's whole test with Debian's screen reader, Orca, reading the program through AT-SPI
// on the desktop's session bus. Orca has no speech server here, but writes every utterance to its
// debug file ("SPEECH OUTPUT: '…'"), which is what this test reads. The keys are typed fast, as a
// practised keyboard user does, and choose each answer in turn.
namespace {

QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The answer chosen at question k: the first, second and third in turn.
int Elegida(int k)
{
    return (k - 1) % 3 + 1;
}

} // namespace

class TestLector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void testConLectorDePantalla();
    void tecleoRapido();

private:
    // Starts the program and waits until its main window has the focus; returns the window.
    QString Arrancar();
    // Ends the test: Enter on "Aceptar" once the rating is up, Enter on "Salir"; the program ends
    // with status 0 and nothing written.
    // With `escuchar`, Enter on "Salir" only once the screen reader has said it.
    void Terminar(const QString& principal, bool escuchar);
    // What AT-SPI shows of the program: role, name, description, place, a line each.
    QList<QStringList> ObjetosAtspi() const;
    // Everything Orca has said so far, one utterance a line.
    QStringList Dicho() const;
    // Waits until Orca has said something that contains the text.
    bool EsperarDicho(const QString& texto, int milisegundos = 20000) const;

    EscritorioX m_escritorio{EscritorioX::Bus::Sesion};
    QTemporaryDir m_carpeta;
    QString m_registro;
    std::unique_ptr<QProcess> m_programa;
};

QStringList TestLector::Dicho() const
{
    QFile archivo(m_registro);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QStringList dicho;
    static const QRegularExpression linea(R"(SPEECH OUTPUT: (['"])(.*)\1\s*\{)");
    for (const QByteArray& bruto : archivo.readAll().split('\n')) {
        const auto coincide = linea.match(QString::fromUtf8(bruto));
        if (coincide.hasMatch())
            dicho << coincide.captured(2);
    }
    return dicho;
}

bool TestLector::EsperarDicho(const QString& texto, int milisegundos) const
{
    return EscritorioX::Esperar(
        [&] {
            const QStringList dicho = Dicho();
            return std::any_of(dicho.begin(), dicho.end(), [&](const QString& d) { return d.contains(texto); });
        },
        milisegundos);
}

void TestLector::initTestCase()
{
    QString error;
    QVERIFY2(m_escritorio.Iniciar(&error), qPrintable(error));
    QVERIFY(m_carpeta.isValid());
    QVERIFY(QDir(m_carpeta.path()).mkdir("orca"));
    m_registro = m_carpeta.filePath("orca.log");

    // Orca with settings of its own (an empty folder, kept in memory): nothing of the user's;
    // its debug file written line by line (orca/sitecustomize.py), so it can be read as it goes.
    // Started beside any other Orca of the machine, on the desktop's own bus, home and runtime
    // folder (orca/lanzar_orca.py), and ended with the desktop by its process id.
    QProcessEnvironment orca;
    orca.insert("GSETTINGS_BACKEND", "memory");
    orca.insert("PYTHONPATH", QStringLiteral(CARPETA_ORCA));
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
static QList<QStringList> TeclasDelTest(int* total, QList<int>* totales)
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

// At a listener's pace: each press once the screen reader has said what the last one showed.
void TestLector::testConLectorDePantalla()
{
    const QString principal = Arrancar();
    QVERIFY(!principal.isEmpty());
    // The window opens: its title, the button and, with it, the introduction.
    QVERIFY2(EsperarDicho(Q(TextoIntroduccion)), "no se oyó la introducción");

    int total = 0;
    QList<int> totales;
    const QList<QStringList> pulsaciones = TeclasDelTest(&total, &totales);
    for (int k = 0; k < pulsaciones.size(); ++k) {
        m_escritorio.Teclas(pulsaciones[k]);
        const QString esperado = k < 40 ? Q(Entrada(k + 1).TextoPregunta) : Q(TextoCierre);
        QVERIFY2(EsperarDicho(esperado),
            qPrintable(QString("tras la pulsación %1 no se oyó «%2»; lo último:\n%3")
                           .arg(k + 1)
                           .arg(esperado, Dicho().mid(Dicho().size() - 8).join('\n'))));
    }
    // The rating, read with the dialog's title when it opens; then its button.
    const QString valoracion = Q(TextoVeredicto(ElegirVeredicto(static_cast<std::int16_t>(total))));
    QVERIFY2(EsperarDicho(valoracion), "no se oyó la valoración");
    QVERIFY(EsperarDicho("Aceptar push button"));
    Terminar(principal, true);

    // What was said, in order, and each thing once.
    const QStringList dicho = Dicho();
    auto donde = [&](const QString& texto, int desde) {
        for (int i = desde; i < dicho.size(); ++i)
            if (dicho[i].contains(texto))
                return i;
        return -1;
    };
    auto veces = [&](const QString& texto) {
        return std::count_if(dicho.begin(), dicho.end(), [&](const QString& d) { return d.contains(texto); });
    };
    int ultimo = donde(Q(TextoIntroduccion), 0);
    QVERIFY(ultimo >= 0);
    QCOMPARE(veces(Q(TextoIntroduccion)), 1);
    for (int k = 1; k <= 40; ++k) {
        const EntradaPregunta& entrada = Entrada(k);
        const QString pregunta = Q(entrada.TextoPregunta);
        const int aqui = donde(pregunta, ultimo + 1);
        QVERIFY2(aqui > ultimo, qPrintable(QString("pregunta %1 no oída en su orden").arg(k)));
        QVERIFY2(veces(pregunta) == 1, qPrintable(QString("pregunta %1 oída %2 veces").arg(k).arg(veces(pregunta))));
        for (const auto respuesta : {entrada.Respuesta1, entrada.Respuesta2, entrada.Respuesta3})
            QVERIFY2(dicho[aqui].contains(Q(respuesta)),
                qPrintable(QString("pregunta %1: falta %2").arg(k).arg(Q(respuesta))));
        // The score as it stands when the question is shown.
        const QString puntuacion
            = k == 1 ? QString("Puntuación Actual: 0") : Q(TextoPuntuacion(static_cast<std::int16_t>(totales[k - 2])));
        QVERIFY2(
            dicho[aqui].contains(puntuacion), qPrintable(QString("pregunta %1: falta «%2»").arg(k).arg(puntuacion)));
        ultimo = aqui;
    }
    // The end: the closing text with the final score; the rating with the dialog's title, then
    // its button; "Salir" once the dialog has gone.
    const int cierre = donde(Q(TextoCierre), ultimo + 1);
    QVERIFY(cierre > ultimo);
    QCOMPARE(veces(Q(TextoCierre)), 1);
    QVERIFY2(dicho[cierre].contains(Q(TextoPuntuacion(static_cast<std::int16_t>(total)))), qPrintable(dicho[cierre]));
    const int titulo = donde(disenopruebas::Titulo(diseno::MsgPuntuacion), cierre + 1);
    QVERIFY(titulo > cierre);
    QCOMPARE(donde(valoracion, cierre + 1), titulo);
    QCOMPARE(veces(valoracion), 1);
    const int aceptar = donde("Aceptar push button", titulo);
    QVERIFY(aceptar > titulo);
    QVERIFY(donde("Salir push button", aceptar + 1) > aceptar);
}

// Typed fast, a few milliseconds a key: every key acts in its turn, so the score is exactly what
// the choices give. Read through AT-SPI, as assistive technology sees the windows; so are the
// roles and places it is told.
void TestLector::tecleoRapido()
{
    const QString principal = Arrancar();
    QVERIFY(!principal.isEmpty());
    int total = 0;
    QList<int> totales;
    QStringList teclas;
    for (const QStringList& pulsacion : TeclasDelTest(&total, &totales))
        teclas << pulsacion;
    m_escritorio.Herramienta("xdotool", QStringList{"key", "--delay", "5"} + teclas, 60000);
    QVERIFY(!m_escritorio.EsperarVentana(disenopruebas::PatronTitulo(diseno::MsgPuntuacion), 60000).isEmpty());

    const QString puntuacion = Q(TextoPuntuacion(static_cast<std::int16_t>(total)));
    QList<QStringList> objetos;
    auto buscar = [&](const QString& rol, const QString& nombre) {
        for (const QStringList& objeto : std::as_const(objetos))
            if (objeto.value(0) == rol && objeto.value(1) == nombre)
                return objeto;
        return QStringList();
    };
    QVERIFY2(EscritorioX::Esperar(
                 [&] {
                     objetos = ObjetosAtspi();
                     return !buscar("label", puntuacion).isEmpty()
                         && !buscar("dialog", disenopruebas::Titulo(diseno::MsgPuntuacion)).isEmpty();
                 },
                 90000),
        qPrintable("AT-SPI no muestra «" + puntuacion + "» ni el diálogo; muestra: " + [&] {
            QStringList etiquetas;
            for (const QStringList& objeto : std::as_const(objetos))
                if (objeto.value(0) == "label" || objeto.value(0) == "dialog")
                    etiquetas << objeto.value(0) + " «" + objeto.value(1) + "»";
            return etiquetas.join(", ");
        }()));
    // The main window is a frame with its title; the dialog carries the rating as its description.
    QVERIFY(!buscar("frame", disenopruebas::Titulo(diseno::Principal)).isEmpty());
    QCOMPARE(buscar("dialog", disenopruebas::Titulo(diseno::MsgPuntuacion)).value(2),
        Q(TextoVeredicto(ElegirVeredicto(static_cast<std::int16_t>(total)))));
    Terminar(principal, false);
}

QTEST_GUILESS_MAIN(TestLector)
#include "tst_lector.moc"
