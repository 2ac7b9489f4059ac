/*
 * Provides the helpers behind the end-to-end tests: it picks the session bus and the program from
 * the environment and reads the window class from the desktop entry. The desktop is started once
 * in initTestCase. Each test calls Arrancar to start the program and wait for its focused main
 * window, and cleanup kills whatever is still running. The remaining helpers wait for conditions
 * on the screen or on the window manager's view: a stable capture, the picture's disappearance, a
 * correct modal dialog. A failure is returned as an empty QString or reported through QVERIFY.
 */
#include "prueba_e2e.h"

#include <signal.h>
#include <sys/prctl.h>

using namespace e2e;

EscritorioX::Bus BusPedido()
{
    // Only the exact value "ninguno" selects no bus; an unset variable or any other value gives a
    // session bus.
    return qgetenv("ZUMBA_BUS") == "ninguno" ? EscritorioX::Bus::Ninguno : EscritorioX::Bus::Sesion;
}

QString Programa()
{
    return qEnvironmentVariable("ZUMBA_PROGRAMA", QStringLiteral(PROGRAMA));
}

QString ClaseDeLaEntrada()
{
    // The environment can point at another desktop entry, such as the installed one.
    QFile entrada(qEnvironmentVariable("ZUMBA_ENTRADA", QStringLiteral(ENTRADA_ESCRITORIO)));
    const bool abierta = entrada.open(QIODevice::ReadOnly);
    // An unopenable file is read as empty text, so it ends in the message below.
    for (const QString& linea : QString::fromUtf8(abierta ? entrada.readAll() : "").split('\n'))
        if (linea.startsWith("StartupWMClass="))
            return linea.mid(15);
    // The message names the file, so a comparison with a real class fails and shows where the
    // class was looked for.
    return QStringLiteral("(sin StartupWMClass en %1)").arg(entrada.fileName());
}

void TestE2E::initTestCase()
{
    QString error;
    QVERIFY2(m_escritorio.Iniciar(&error), qPrintable(error));
}

void TestE2E::cleanup()
{
    // A failed test can leave the program running. It is killed here, with up to 5 s to exit, so
    // the next test starts alone.
    if (m_programa && m_programa->state() != QProcess::NotRunning) {
        m_programa->kill();
        m_programa->waitForFinished(5000);
    }
    m_programa.reset();
}

QString TestE2E::Arrancar(const QStringList& argumentos, const QProcessEnvironment& extra)
{
    m_programa = std::make_unique<QProcess>();
    // The child gets SIGKILL if the test process dies, so no program outlives the suite.
    m_programa->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QProcessEnvironment entorno = m_escritorio.Entorno();
    // Extra variables override the desktop's ones with the same name.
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
    // The message tells a program that hung with its window open from one that hung without it.
    QVERIFY2(m_programa->waitForFinished(10000),
        m_escritorio.HayVentana(PatronPrincipal) ? "el programa no terminó; su ventana sigue abierta"
                                                 : "el programa no terminó, sin ventana");
    // What the program wrote first: a sanitizer's report says more than the status it caused.
    const QByteArray error = m_programa->readAllStandardError();
    // Standard error is checked before the exit status.
    QVERIFY2(error.isEmpty(), error.constData());
    QCOMPARE(m_programa->readAllStandardOutput(), QByteArray());
    QCOMPARE(m_programa->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_programa->exitCode(), 0);
}

QImage TestE2E::CapturaEstable()
{
    // Unchanged for a while, not merely between two captures in a row: a capture takes a few
    // milliseconds, less than the program may take between mapping its window and drawing it.
    QImage anterior = m_escritorio.Captura();
    QElapsedTimer quieta;
    quieta.start();
    EscritorioX::Esperar([&] {
        const QImage actual = m_escritorio.Captura();
        // Any change, or a null capture, restarts the timer, so 500 ms of identical pixels are
        // needed.
        if (!MismosPixeles(actual, anterior) || actual.isNull()) {
            anterior = actual;
            quieta.start();
        }
        return !anterior.isNull() && quieta.elapsed() >= 500;
    });
    return anterior;
}

bool TestE2E::EsperarSinImagen(const QRect& cliente)
{
    // The picture's rectangle is relative to the client area, so it is moved to screen
    // coordinates.
    const QRect imagen = Imagen.translated(cliente.topLeft());
    // Only the picture's place is read from the screen.
    return EscritorioX::Esperar([&] {
        // Succeeds once every pixel in the picture's place is close to the dark blue background.
        return Contar(m_escritorio.Captura(imagen), QRect(QPoint(0, 0), imagen.size()), AzulOscuro)
            == imagen.width() * imagen.height();
    });
}

QString TestE2E::RevisarDialogo()
{
    const QString dialogo = m_escritorio.EsperarVentana(PatronDialogo);
    if (dialogo.isEmpty())
        return {};
    // The focus wait's result is not checked here; the final check below requires the dialog to be
    // active.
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
    // Fields are hexadecimal. Bit 1 would mean "all but the listed ones", so it must be clear as
    // well as the resize bits.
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
    // On failure, prints every property read, to show which one was wrong.
    if (!bien)
        qWarning() << tipo << estado << tamanos << motif << m_escritorio.GeometriaCliente(dialogo);
    return bien ? dialogo : QString();
}

#include "moc_prueba_e2e.cpp"
