#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The built program where no window can open (a terminal over SSH, a container, a Wayland
// setting with no compositor, a platform that is not there): one clear Spanish line on standard
// error that names the cause, and status 1 by a normal exit, not Qt's abort.
class TestSinPantalla : public QObject {
    Q_OBJECT

private slots:
    void sinPantalla_data();
    void sinPantalla();

private:
    // A display number with no server behind it on this machine.
    static QString PantallaLibre();

    QTemporaryDir m_ejecucion; // an XDG_RUNTIME_DIR with no compositor's socket in it
};

QString TestSinPantalla::PantallaLibre()
{
    for (int n = 173;; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

void TestSinPantalla::sinPantalla_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("linea");

    const QString sinDisplay = "ridevavezuruvov: no hay ninguna pantalla gráfica (DISPLAY no está definida). "
                               "Ejecútelo dentro de una sesión de escritorio o indique una pantalla con DISPLAY.";
    const QString sinCompositor = "ridevavezuruvov: no se puede conectar con ningún compositor de Wayland. "
                                  "Ejecútelo dentro de una sesión de escritorio o elija otra plataforma gráfica "
                                  "con QT_QPA_PLATFORM.";
    const QString ejecucion = "XDG_RUNTIME_DIR=" + m_ejecucion.path();
    const QString libre = PantallaLibre();
    const QString sinServidor = QStringLiteral("ridevavezuruvov: no se puede conectar con la pantalla gráfica «%1». "
                                               "Ejecútelo dentro de una sesión de escritorio o indique una pantalla "
                                               "con DISPLAY.")
                                    .arg(libre);

    QTest::newRow("sin DISPLAY") << QStringList() << sinDisplay;
    QTest::newRow("DISPLAY sin servidor") << QStringList{"DISPLAY=" + libre} << sinServidor;
    // Qt tries Wayland first where WAYLAND_DISPLAY is set, then X: the line tells why the last one failed.
    QTest::newRow("WAYLAND_DISPLAY sin compositor")
        << QStringList{"WAYLAND_DISPLAY=wayland-zumba-inexistente", ejecucion} << sinDisplay;
    QTest::newRow("QT_QPA_PLATFORM=wayland sin compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", ejecucion} << sinCompositor;
    // libwayland complains of the missing folder on standard error by itself.
    QTest::newRow("QT_QPA_PLATFORM=wayland sin XDG_RUNTIME_DIR")
        << QStringList{"QT_QPA_PLATFORM=wayland"} << sinCompositor;
    QTest::newRow("plataforma que no existe")
        << QStringList{"QT_QPA_PLATFORM=zumba-inexistente"}
        << "ridevavezuruvov: no se encuentra la plataforma gráfica «zumba-inexistente» de Qt. Ejecútelo dentro de "
           "una sesión de escritorio o elija otra plataforma gráfica con QT_QPA_PLATFORM.";
}

void TestSinPantalla::sinPantalla()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, linea);
    QVERIFY(m_ejecucion.isValid());

    // Only what a shell without a desktop has: no display, no platform chosen for Qt.
    QProcessEnvironment entorno;
    for (const char* nombre : {"PATH", "HOME", "LANG", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(nombre))
            entorno.insert(nombre, qEnvironmentVariable(nombre));
    for (const QString& variable : variables)
        entorno.insert(variable.section('=', 0, 0), variable.section('=', 1));

    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.setWorkingDirectory(QDir::tempPath());
    programa.start(QStringLiteral(PROGRAMA), {});
    QVERIFY(programa.waitForFinished(30000));
    QCOMPARE(programa.readAllStandardError(), (linea + "\n").toUtf8());
    QCOMPARE(programa.readAllStandardOutput(), QByteArray());
    QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programa.exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestSinPantalla)
#include "tst_sin_pantalla.moc"
