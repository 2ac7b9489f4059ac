#include "aplicacion.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

// The built program where no window can open (a terminal over SSH, a container): one clear line
// on standard error that names the cause, and status 1 by a normal exit, not Qt's abort.
class TestSinPantalla : public QObject {
    Q_OBJECT

private slots:
    void sinPantalla_data();
    void sinPantalla();

private:
    // A display number with no server behind it on this machine.
    static QString PantallaLibre();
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
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("pantallaNombrada");

    const QString libre = PantallaLibre();
    QTest::newRow("sin DISPLAY") << QString() << QString() << QString();
    QTest::newRow("DISPLAY sin servidor") << "DISPLAY" << libre << libre;
    QTest::newRow("WAYLAND_DISPLAY sin compositor") << "WAYLAND_DISPLAY"
                                                    << "wayland-zumba-inexistente" << QString();
}

void TestSinPantalla::sinPantalla()
{
    QFETCH(QString, variable);
    QFETCH(QString, valor);
    QFETCH(QString, pantallaNombrada);

    // Only what a shell without a desktop has: no display, no platform chosen for Qt.
    QProcessEnvironment entorno;
    for (const char* nombre : {"PATH", "HOME", "LANG", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(nombre))
            entorno.insert(nombre, qEnvironmentVariable(nombre));
    if (!variable.isEmpty())
        entorno.insert(variable, valor);

    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.setWorkingDirectory(QDir::tempPath());
    programa.start(QStringLiteral(PROGRAMA), {});
    QVERIFY(programa.waitForFinished(30000));
    QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programa.exitCode(), 1);
    QCOMPARE(programa.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromUtf8(programa.readAllStandardError());
    QCOMPARE(error, TextoSinPantalla(pantallaNombrada) + "\n");
    QVERIFY(error.contains("DISPLAY"));
}

QTEST_GUILESS_MAIN(TestSinPantalla)
#include "tst_sin_pantalla.moc"
