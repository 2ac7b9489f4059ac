#include "diseno_pruebas.h"
#include "escritorio_wayland.h"
#include "escritorio_x.h"
#include "estilo.h"
#include "principal.h"
#include "sesion.h"
#include "totales_banco.h"

#include <QDir>
#include <QtTest>

#include <memory>

// The finished program as a native Wayland client, on a compositor of the test's own (sway),
// driven by keys from the compositor's virtual keyboard and read from the compositor's tree;
// and what the program says when the display goes away under it, on Wayland and on X11.
namespace {

using namespace disenopruebas;

const QString TituloPrincipal = Titulo(diseno::Principal);
const QString TituloDialogo = Titulo(diseno::MsgPuntuacion);

const QByteArray ConsejoPerdida
    = "El test no puede seguir; vuelva a ejecutarlo cuando el escritorio esté de nuevo en marcha.\n";
const QByteArray LineaWayland
    = "ridevavezuruvov: se ha perdido la conexión con el compositor de Wayland. " + ConsejoPerdida;
const QByteArray LineaX11
    = "ridevavezuruvov: se ha perdido la conexión con la pantalla gráfica (el servidor X). " + ConsejoPerdida;

// The score as the main window shows it, drawn here by the same window on the offscreen platform.
QImage PuntuacionDibujada(int puntos)
{
    Principal principal;
    principal.Cargar();
    principal.FijarVisible(ControlTest::LbPuntuacion, true);
    principal.FijarTexto(ControlTest::LbPuntuacion, TextoPuntuacion(static_cast<std::int16_t>(puntos)));
    return principal.findChild<QWidget*>("LbPuntuacion")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The built program, or another build of it.
QString Programa()
{
    return qEnvironmentVariable("ZUMBA_PROGRAMA", QStringLiteral(PROGRAMA));
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void testPorTeclado();
    void cierreConElDialogo();
    void padreDelDialogo();
    void compositorDetenido();
    void servidorXDetenido();

private:
    // Starts the program and waits until its main window has the keyboard.
    bool Arrancar();
    // Waits for the program's end: that status, and nothing written but that line.
    void EsperarFin(int estado, const QByteArray& error = {});
    // Whether the program is still running a moment after what the test did.
    bool SigueEnMarcha();
    bool Enfocada(const QString& titulo) const;
    // The screen, kept when ZUMBA_CAPTURAS names a folder.
    QImage Capturar(const QString& nombre) const;

    std::unique_ptr<EscritorioWayland> m_escritorio;
    std::unique_ptr<QProcess> m_programa;
};

void TestWayland::initTestCase()
{
    // Drawn the way the program draws.
    EstiloZumbalandia::Usar();
}

void TestWayland::init()
{
    // One compositor for the tests that leave it running; a new one after a test that stops it or
    // fails, so that no test starts on what another left.
    if (QTest::currentTestFunction() == QLatin1String("servidorXDetenido") || m_escritorio)
        return;
    m_escritorio = std::make_unique<EscritorioWayland>();
    QString error;
    QVERIFY2(m_escritorio->Iniciar(&error), qPrintable(error));
}

void TestWayland::cleanup()
{
    if (m_programa && m_programa->state() != QProcess::NotRunning) {
        m_programa->kill();
        m_programa->waitForFinished(5000);
    }
    m_programa.reset();
    if (QTest::currentTestFunction() == QLatin1String("compositorDetenido") || QTest::currentTestFailed())
        m_escritorio.reset();
}

bool TestWayland::Arrancar()
{
    m_programa = m_escritorio->Lanzar(Programa());
    return m_programa && EscritorioWayland::Esperar([&] { return Enfocada(TituloPrincipal); });
}

bool TestWayland::Enfocada(const QString& titulo) const
{
    for (const auto& vista : m_escritorio->Vistas())
        if (vista.titulo == titulo)
            return vista.enfocada;
    return false;
}

void TestWayland::EsperarFin(int estado, const QByteArray& error)
{
    QVERIFY(m_programa);
    if (!m_programa->waitForFinished(10000)) {
        // What the compositor still shows tells a lost key from a program that hangs.
        QStringList ventanas;
        for (const auto& vista : m_escritorio->Vistas())
            ventanas << vista.titulo + (vista.enfocada ? " (con el teclado)" : "");
        QFAIL(qPrintable("el programa no terminó; ventanas: " + ventanas.join(", ")));
    }
    QCOMPARE(m_programa->readAllStandardError(), error);
    QCOMPARE(m_programa->readAllStandardOutput(), QByteArray());
    QCOMPARE(m_programa->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_programa->exitCode(), estado);
}

bool TestWayland::SigueEnMarcha()
{
    return !m_programa->waitForFinished(500);
}

QImage TestWayland::Capturar(const QString& nombre) const
{
    const QImage pantalla = m_escritorio->Captura();
    const QString carpeta = qEnvironmentVariable("ZUMBA_CAPTURAS");
    if (!carpeta.isEmpty() && QDir().mkpath(carpeta))
        pantalla.save(QDir(carpeta).filePath(nombre));
    return pantalla;
}

// A whole test by Enter alone: the rating comes at the 41st press and not before, Enter closes it,
// the score on the screen is the first answers' total (88), and Enter on "Salir" ends the program.
void TestWayland::testPorTeclado()
{
    QVERIFY(Arrancar());
    Capturar("wayland-inicio.png");
    m_escritorio->Intro(40);
    QVERIFY(SigueEnMarcha());
    QVERIFY(!m_escritorio->HayVista(TituloDialogo));
    m_escritorio->Intro();
    QVERIFY(m_escritorio->EsperarVista(TituloDialogo));
    QVERIFY(EscritorioWayland::Esperar([&] { return Enfocada(TituloDialogo); }));
    Capturar("wayland-valoracion.png");

    m_escritorio->Intro();
    QVERIFY(EscritorioWayland::Esperar([&] { return !m_escritorio->HayVista(TituloDialogo); }));
    QVERIFY(SigueEnMarcha());
    QVERIFY(EscritorioWayland::Esperar([&] { return Enfocada(TituloPrincipal); }));
    EscritorioWayland::Vista principal;
    QVERIFY(m_escritorio->EsperarVista(TituloPrincipal, &principal));
    QCOMPARE(principal.cliente.size(), Rect(diseno::Principal.cliente).size());
    const QImage esperada = PuntuacionDibujada(totales::SiempreLaRespuesta(1));
    const QRect puntuacion = EnVentana(diseno::Principal, "LbPuntuacion").translated(principal.cliente.topLeft());
    QVERIFY(
        EscritorioWayland::Esperar([&] { return Capturar("wayland-final.png").copy(puntuacion) == esperada; }, 3000));
    m_escritorio->Intro();
    EsperarFin(0);
}

// The compositor's close request for the main window, the same as its close box sends, does
// nothing while the rating is up; once the rating is closed, it ends the program.
void TestWayland::cierreConElDialogo()
{
    QVERIFY(Arrancar());
    m_escritorio->Intro(41);
    QVERIFY(m_escritorio->EsperarVista(TituloDialogo));
    QVERIFY(m_escritorio->Orden(TituloPrincipal, "kill"));
    QVERIFY2(SigueEnMarcha(), "el cierre de la ventana principal terminó el programa con la valoración abierta");
    QVERIFY(m_escritorio->HayVista(TituloPrincipal));
    QVERIFY(m_escritorio->HayVista(TituloDialogo));

    QVERIFY(EscritorioWayland::Esperar([&] { return Enfocada(TituloDialogo); }));
    m_escritorio->Intro();
    QVERIFY(EscritorioWayland::Esperar([&] { return !m_escritorio->HayVista(TituloDialogo); }));
    QVERIFY(SigueEnMarcha());
    QVERIFY(m_escritorio->Orden(TituloPrincipal, "kill"));
    EsperarFin(0);
}

// The dialog's parent is the main window: over a full-screen window sway shows only the
// windows that are transient for it, and hides any other.
void TestWayland::padreDelDialogo()
{
    QVERIFY(Arrancar());
    QVERIFY(m_escritorio->Orden(TituloPrincipal, "fullscreen enable"));
    m_escritorio->Intro(41);
    EscritorioWayland::Vista dialogo;
    QVERIFY(m_escritorio->EsperarVista(TituloDialogo, &dialogo));
    EscritorioWayland::Esperar(
        [&] { return m_escritorio->EsperarVista(TituloDialogo, &dialogo, 0) && dialogo.visible; }, 2000);
    QVERIFY2(dialogo.visible, "el diálogo no tiene por padre la ventana principal");

    QVERIFY(m_escritorio->Orden(TituloDialogo, "kill"));
    QVERIFY(EscritorioWayland::Esperar([&] { return !m_escritorio->HayVista(TituloDialogo); }));
    QVERIFY(m_escritorio->Orden(TituloPrincipal, "kill"));
    EsperarFin(0);
}

// The compositor dies in the middle of a test: one line in the program's voice, status 1.
void TestWayland::compositorDetenido()
{
    QVERIFY(Arrancar());
    m_escritorio->Intro(3);
    m_escritorio->Detener();
    EsperarFin(1, LineaWayland);
}

// The same with the X server, on an X desktop of its own.
void TestWayland::servidorXDetenido()
{
    EscritorioX escritorio(EscritorioX::Bus::Ninguno);
    QString error;
    QVERIFY2(escritorio.Iniciar(&error), qPrintable(error));
    QProcess* programa = escritorio.Lanzar(Programa(), {});
    QVERIFY(programa);
    const QString id = escritorio.EsperarVentana(PatronTitulo(diseno::Principal));
    QVERIFY(!id.isEmpty());
    QVERIFY(EscritorioX::Esperar([&] { return escritorio.VentanaActiva() == id; }));
    escritorio.Teclas({"Return", "Return", "Return"});
    escritorio.MatarServidor();
    QVERIFY2(programa->waitForFinished(10000), "el programa no terminó");
    QCOMPARE(programa->readAllStandardError(), LineaX11);
    QCOMPARE(programa->readAllStandardOutput(), QByteArray());
    QCOMPARE(programa->exitStatus(), QProcess::NormalExit);
    QCOMPARE(programa->exitCode(), 1);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
