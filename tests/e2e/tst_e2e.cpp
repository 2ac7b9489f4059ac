#include "diseno_pruebas.h"
#include "escritorio_x.h"

#include <QTemporaryFile>
#include <QtTest>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>

// The finished program on a real X server with a real window manager, driven as a person
// would: keyboard, mouse, the window manager's close, what ends up on the screen.
namespace {

using namespace disenopruebas;

const QColor AzulOscuro = Color(diseno::Principal.fondo);
const QColor Ambar = Color(diseno::Buscar(diseno::Principal, "Etiqueta").colorTexto);

// Where the controls sit in the main window's client area, and the dialog's button in its own.
const QRect Boton = EnVentana(diseno::Principal, "Boton");
const QRect Option2 = EnVentana(diseno::Principal, "Option2");
const QRect Etiqueta = EnVentana(diseno::Principal, "Etiqueta");
const QRect Imagen = EnVentana(diseno::Principal, "Imagen");
const QRect OKButton = EnVentana(diseno::MsgPuntuacion, "OKButton");

const QString PatronPrincipal = PatronTitulo(diseno::Principal);
const QString PatronDialogo = PatronTitulo(diseno::MsgPuntuacion);

QPoint Centro(const QRect& cliente, const QRect& control, int escala = 1)
{
    return cliente.topLeft() + escala * control.center();
}

// Pixel by pixel: the captures carry a colour space that the drawings do not.
bool MismosPixeles(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// The same colour to the eye: the style's frames tint their inside by a unit or so.
bool Parecido(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

int Contar(const QImage& imagen, const QRect& zona, const QColor& color)
{
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            n += Parecido(imagen.pixelColor(x, y), color);
    return n;
}

} // namespace

// CTest runs this suite twice: on a desktop with a session bus, and on a minimal system with none.
EscritorioX::Bus BusPedido()
{
    return qgetenv("ZUMBA_BUS") == "ninguno" ? EscritorioX::Bus::Ninguno : EscritorioX::Bus::Sesion;
}

// The built program, or another build of it (the one the Debian package installs).
QString Programa()
{
    return qEnvironmentVariable("ZUMBA_PROGRAMA", QStringLiteral(PROGRAMA));
}

// The window class that the desktop entry beside that program names, which an X11 dock matches.
QString ClaseDeLaEntrada()
{
    QFile entrada(qEnvironmentVariable("ZUMBA_ENTRADA", QStringLiteral(ENTRADA_ESCRITORIO)));
    const bool abierta = entrada.open(QIODevice::ReadOnly);
    for (const QString& linea : QString::fromUtf8(abierta ? entrada.readAll() : "").split('\n'))
        if (linea.startsWith("StartupWMClass="))
            return linea.mid(15);
    return QStringLiteral("(sin StartupWMClass en %1)").arg(entrada.fileName());
}

class TestE2E : public QObject {
    Q_OBJECT

public:
    TestE2E()
        : m_escritorio(BusPedido())
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void ventanaPrincipal();
    void pantallaInicial();
    void testPorTeclado();
    void testPorRaton();
    void cerrarConAltF4();
    void opcionesHostiles();
    void altaDensidad();

private:
    // Starts the program and waits for its main window; returns that window's id.
    QString Arrancar(const QStringList& argumentos = {}, const QProcessEnvironment& extra = {});
    // The program must end by itself, with status 0 and nothing written.
    void EsperarFin();
    // The screen once two captures in a row agree, so that nothing is still being drawn.
    QImage CapturaEstable();
    // Waits until the picture is no longer on the screen.
    bool EsperarSinImagen(const QRect& cliente);
    // Waits for the dialog and checks it as the window manager sees it; returns its id.
    QString RevisarDialogo();

    EscritorioX m_escritorio;
    std::unique_ptr<QProcess> m_programa;
};

void TestE2E::initTestCase()
{
    QString error;
    QVERIFY2(m_escritorio.Iniciar(&error), qPrintable(error));
}

void TestE2E::cleanup()
{
    if (m_programa && m_programa->state() != QProcess::NotRunning) {
        m_programa->kill();
        m_programa->waitForFinished(5000);
    }
    m_programa.reset();
}

QString TestE2E::Arrancar(const QStringList& argumentos, const QProcessEnvironment& extra)
{
    m_programa = std::make_unique<QProcess>();
    m_programa->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QProcessEnvironment entorno = m_escritorio.Entorno();
    entorno.insert(extra);
    m_programa->setProcessEnvironment(entorno);
    m_programa->start(Programa(), argumentos);
    if (!m_programa->waitForStarted(10000))
        return {};
    const QString id = m_escritorio.EsperarVentana(PatronPrincipal);
    // Input goes where the focus is: wait until the window manager has given it to the program.
    if (!EscritorioX::Esperar([&] { return m_escritorio.VentanaActiva() == id; }, 5000))
        return {};
    return id;
}

void TestE2E::EsperarFin()
{
    QVERIFY(m_programa);
    QVERIFY2(m_programa->waitForFinished(10000),
        m_escritorio.HayVentana(PatronPrincipal) ? "el programa no terminó; su ventana sigue abierta"
                                                 : "el programa no terminó, sin ventana");
    // What the program wrote first: a sanitizer's report says more than the status it caused.
    const QByteArray error = m_programa->readAllStandardError();
    QVERIFY2(error.isEmpty(), error.constData());
    QCOMPARE(m_programa->readAllStandardOutput(), QByteArray());
    QCOMPARE(m_programa->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_programa->exitCode(), 0);
}

QImage TestE2E::CapturaEstable()
{
    QImage anterior = m_escritorio.Captura();
    QImage actual;
    EscritorioX::Esperar([&] {
        actual = m_escritorio.Captura();
        const bool igual = MismosPixeles(actual, anterior);
        anterior = actual;
        return igual && !actual.isNull();
    });
    return actual;
}

bool TestE2E::EsperarSinImagen(const QRect& cliente)
{
    const QRect imagen = Imagen.translated(cliente.topLeft());
    return EscritorioX::Esperar(
        [&] { return Contar(m_escritorio.Captura(), imagen, AzulOscuro) == imagen.width() * imagen.height(); });
}

QString TestE2E::RevisarDialogo()
{
    const QString dialogo = m_escritorio.EsperarVentana(PatronDialogo);
    if (dialogo.isEmpty())
        return {};
    EscritorioX::Esperar([&] { return m_escritorio.VentanaActiva() == dialogo; }, 5000);
    if (m_escritorio.Propiedad(dialogo, "_NET_WM_NAME")
        != QString("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(Titulo(diseno::MsgPuntuacion)))
        return {};
    const QString tipo = m_escritorio.Propiedad(dialogo, "_NET_WM_WINDOW_TYPE");
    const QString estado = m_escritorio.Propiedad(dialogo, "_NET_WM_STATE");
    const QString tamanos = m_escritorio.Propiedad(dialogo, "WM_NORMAL_HINTS");
    // The Motif hints agree with the fixed size: flags, functions, decorations, ...; neither the
    // resize function (2) nor the resize handle (4) is offered.
    const QStringList motif
        = m_escritorio.Propiedad(dialogo, "_MOTIF_WM_HINTS").section('=', 1).split(',', Qt::SkipEmptyParts);
    const uint funciones = motif.value(1).trimmed().toUInt(nullptr, 16);
    const uint decoraciones = motif.value(2).trimmed().toUInt(nullptr, 16);
    const bool sinRedimensionar
        = motif.size() == 5 && !(funciones & 1) && !(funciones & 2) && !(decoraciones & 1) && !(decoraciones & 4);
    const QString tamano
        = QString("%1 by %2").arg(diseno::MsgPuntuacion.cliente.ancho).arg(diseno::MsgPuntuacion.cliente.alto);
    const bool bien = tipo.contains("_NET_WM_WINDOW_TYPE_DIALOG") && estado.contains("_NET_WM_STATE_MODAL")
        && estado.contains("_NET_WM_STATE_SKIP_TASKBAR") && tamanos.contains("minimum size: " + tamano)
        && tamanos.contains("maximum size: " + tamano)
        && m_escritorio.GeometriaCliente(dialogo) == Rect(diseno::MsgPuntuacion.cliente) && sinRedimensionar
        && m_escritorio.VentanaActiva() == dialogo;
    if (!bien)
        qWarning() << tipo << estado << tamanos << motif << m_escritorio.GeometriaCliente(dialogo);
    return bien ? dialogo : QString();
}

void TestE2E::ventanaPrincipal()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    QCOMPARE(m_escritorio.Propiedad(id, "_NET_WM_NAME"),
        QString("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(Titulo(diseno::Principal)));
    QVERIFY(m_escritorio.Propiedad(id, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_UTILITY"));
    QVERIFY(m_escritorio.Propiedad(id, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(m_escritorio.Propiedad(id, "_NET_WM_ICON").contains("Icon (16 x 16)"));
    QCOMPARE(m_escritorio.GeometriaCliente(id), Rect(diseno::Principal.cliente));
    // WM_CLASS(STRING) = "instance", "class": a dock files the window under the entry of its class.
    const QString clase = m_escritorio.Propiedad(id, "WM_CLASS").section('"', -2, -2);
    QCOMPARE(clase, QStringLiteral("ridevavezuruvov"));
    QCOMPARE(clase, ClaseDeLaEntrada());
    // On a desktop with a session bus the program finds it (for accessibility, among others).
    if (m_escritorio.TipoDeBus() == EscritorioX::Bus::Sesion)
        QVERIFY(EscritorioX::Esperar([&] { return m_escritorio.ProcesosEnElBus().contains(m_programa->processId()); }));
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

// Dark blue background, amber introduction, the picture exactly as drawn; after the first
// press the picture is gone for good.
void TestE2E::pantallaInicial()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    const QRect cliente = m_escritorio.GeometriaCliente(id);
    QImage pantalla = CapturaEstable();
    QVERIFY(Parecido(pantalla.pixelColor(cliente.topLeft() + QPoint(3, 3)), AzulOscuro));
    QVERIFY(Parecido(pantalla.pixelColor(cliente.bottomRight() - QPoint(3, 3)), AzulOscuro));
    QVERIFY(Contar(pantalla, Etiqueta.translated(cliente.topLeft()), Ambar) > 100);

    const QImage dibujo = QImage(QStringLiteral(IMAGEN)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(dibujo.size(), Imagen.size());
    QVERIFY(MismosPixeles(pantalla.copy(Imagen.translated(cliente.topLeft())), dibujo));

    for (int pulsacion = 1; pulsacion <= 3; ++pulsacion) {
        m_escritorio.Teclas({"Return"});
        QVERIFY(EsperarSinImagen(cliente));
    }
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

// A whole test by keyboard: Alt+E starts it, Space and Enter move on, Alt+A closes the rating,
// Enter on "Salir" ends the program.
void TestE2E::testPorTeclado()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    m_escritorio.Teclas({"alt+e"});
    // An access key shows the button pressed for a moment before pressing it: let it finish.
    QVERIFY(EsperarSinImagen(m_escritorio.GeometriaCliente(id)));
    QStringList teclas;
    for (int i = 0; i < 40; ++i)
        teclas << (i % 2 ? "space" : "Return");
    m_escritorio.Teclas(teclas);

    const QString dialogo = RevisarDialogo();
    QVERIFY(!dialogo.isEmpty());
    m_escritorio.Teclas({"alt+a"});
    QVERIFY(EscritorioX::Esperar([&] { return !m_escritorio.HayVentana(PatronDialogo); }));
    // Closing the rating does not end the program: the main window waits with "Salir".
    QTest::qWait(300);
    QCOMPARE(m_programa->state(), QProcess::Running);
    QVERIFY(EscritorioX::Esperar([&] { return m_escritorio.VentanaActiva() == id; }));
    m_escritorio.Teclas({"Return"});
    EsperarFin();
}

// A whole test by mouse, the second answer chosen once; while the rating is up, clicks on the
// main window do nothing.
void TestE2E::testPorRaton()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    const QRect cliente = m_escritorio.GeometriaCliente(id);
    m_escritorio.Clic(Centro(cliente, Boton));
    m_escritorio.Clic(Centro(cliente, Option2));
    for (int i = 0; i < 40; ++i)
        m_escritorio.Clic(Centro(cliente, Boton));

    const QString dialogo = RevisarDialogo();
    QVERIFY(!dialogo.isEmpty());
    // Had this press reached the main window, "Salir" would have closed it under the dialog.
    m_escritorio.Clic(Centro(cliente, Boton));
    QTest::qWait(300);
    QVERIFY(m_escritorio.HayVentana(PatronDialogo));
    QVERIFY(m_escritorio.HayVentana(PatronPrincipal));

    m_escritorio.Clic(Centro(m_escritorio.GeometriaCliente(dialogo), OKButton));
    QVERIFY(EscritorioX::Esperar([&] { return !m_escritorio.HayVentana(PatronDialogo); }));
    QTest::qWait(300);
    QCOMPARE(m_programa->state(), QProcess::Running);
    m_escritorio.Clic(Centro(cliente, Boton));
    EsperarFin();
}

void TestE2E::cerrarConAltF4()
{
    const QString id = Arrancar();
    QVERIFY(!id.isEmpty());
    m_escritorio.Teclas({"Return", "Return", "Return", "Return", "Return"});
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

// Qt's own command-line options and a style asked for in the environment reach nothing: the
// start screen is the same to the pixel.
void TestE2E::opcionesHostiles()
{
    QTemporaryFile estilo;
    QVERIFY(estilo.open());
    estilo.write("* { background: red; color: red; font-size: 30px; }");
    estilo.flush();

    QVERIFY(!Arrancar().isEmpty());
    const QImage normal = CapturaEstable();
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();

    // Nor does a style asked for from outside.
    QProcessEnvironment estiloDeFuera;
    estiloDeFuera.insert("QT_STYLE_OVERRIDE", "Windows");
    const QString id = Arrancar({"-reverse", "-style", "Windows", "-stylesheet", estilo.fileName(), "-geometry",
                                    "200x100+0+0", "-qwindowgeometry", "200x100+0+0", "-qwindowtitle", "Hostil",
                                    "-platform", "offscreen", "-session", "x", "--", "hola"},
        estiloDeFuera);
    QVERIFY(!id.isEmpty());
    const QImage hostil = CapturaEstable();
    QVERIFY(MismosPixeles(normal, hostil));
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

// At twice the scale every control is twice as large and in twice the place.
void TestE2E::altaDensidad()
{
    QProcessEnvironment doble;
    doble.insert("QT_SCALE_FACTOR", "2");
    const QString id = Arrancar({}, doble);
    QVERIFY(!id.isEmpty());
    const QRect cliente = m_escritorio.GeometriaCliente(id);
    QCOMPARE(cliente.size(), QSize(1182, 788));
    const QImage pantalla = CapturaEstable();

    QVERIFY(Contar(pantalla, QRect(cliente.topLeft() + 2 * Etiqueta.topLeft(), 2 * Etiqueta.size()), Ambar) > 400);
    // The picture's lamps, each at twice its place.
    const QImage dibujo(QStringLiteral(IMAGEN));
    for (const QPoint lampara : {QPoint(34, 30), QPoint(34, 58), QPoint(34, 86)}) {
        const QColor esperado = dibujo.pixelColor(lampara);
        const QColor visto = pantalla.pixelColor(cliente.topLeft() + 2 * (Imagen.topLeft() + lampara));
        QVERIFY2(qAbs(esperado.red() - visto.red()) < 40 && qAbs(esperado.green() - visto.green()) < 40,
            qPrintable(esperado.name() + " " + visto.name()));
    }
    // The button's face, not the background, at twice its place; and dark blue just outside.
    QVERIFY(!Parecido(pantalla.pixelColor(Centro(cliente, Boton, 2) + QPoint(0, 10)), AzulOscuro));
    QVERIFY(Parecido(pantalla.pixelColor(cliente.topLeft() + 2 * Boton.topLeft() - QPoint(4, 4)), AzulOscuro));
    m_escritorio.Teclas({"alt+F4"});
    EsperarFin();
}

QTEST_GUILESS_MAIN(TestE2E)
#include "tst_e2e.moc"
