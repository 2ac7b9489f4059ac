#include "diseno_ventanas.h"
#include "ejecutable_windows.h"
#include "identidad_windows.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

// The Windows program's identity, its version record and icon group read back byte by byte and
// held to the values the program must carry (identidad_windows.*): from the resource script
// compiled by itself with a real resource compiler, and from the executables that `make windows`
// ships, read from their files by pefile: for x86-64 (the release) and for i686 (the extra for old
// 32-bit Windows, which no test can run here). Each executable also carries its manifest.
namespace {

QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

std::optional<Recurso> Buscar(const QList<Recurso>& recursos, quint16 tipo, std::string_view nombre)
{
    for (const Recurso& r : recursos)
        if (r.tipo == tipo && r.nombreTexto == Q(nombre).toUpper())
            return r;
    return std::nullopt;
}

// A bitmap resource (a BITMAPINFOHEADER and its pixels, 24 bits, bottom-up, as the build makes
// it) as an image; a null image for any other kind.
QImage MapaDeBits(const QByteArray& d)
{
    if (d.size() < 40 || U32(d, 0) != 40 || U16(d, 14) != 24 || U32(d, 16) != 0)
        return {};
    const int ancho = int(U32(d, 4)), alto = int(U32(d, 8));
    const qsizetype fila = ((ancho * 3 + 3) / 4) * 4;
    if (ancho <= 0 || alto <= 0 || d.size() < 40 + fila * alto)
        return {};
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            const qsizetype p = 40 + fila * (alto - 1 - y) + 3 * x;
            imagen.setPixel(x, y, qRgb(quint8(d[p + 2]), quint8(d[p + 1]), quint8(d[p])));
        }
    return imagen;
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

} // namespace

class TestRecursoWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void identidad_data();
    void identidad();
    void ejecutableWindows_data();
    void ejecutableWindows();

private:
    QList<Recurso> m_recursos;
};

void TestRecursoWindows::initTestCase()
{
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString salida = carpeta.filePath("ridevavezuruvov.res");
    QProcess windres;
    windres.setWorkingDirectory(QStringLiteral(CARPETA_IDENTIDAD));
    windres.start(QStringLiteral(WINDRES),
        {"--preprocessor=cpp", "--preprocessor-arg=-E", "--preprocessor-arg=-xc", "--preprocessor-arg=-DRC_INVOKED",
            "-i", "ridevavezuruvov.rc", "-O", "res", "-o", salida});
    QVERIFY2(windres.waitForFinished(60000), qPrintable(windres.errorString()));
    QVERIFY2(windres.exitStatus() == QProcess::NormalExit && windres.exitCode() == 0,
        windres.readAllStandardError().constData());
    QFile res(salida);
    QVERIFY(res.open(QIODevice::ReadOnly));
    m_recursos = LeerRes(res.readAll());
    // Three icon images, one icon group and one version record.
    QCOMPARE(m_recursos.size(), 5);
}

// The identity as the resource script gives it, and as each shipped executable carries it.
void TestRecursoWindows::identidad_data()
{
    QTest::addColumn<QString>("ruta"); // empty: the script compiled by itself
    QTest::newRow("el guion de recursos") << QString();
#if defined(PROGRAMA_WINDOWS_X86_64) && defined(PROGRAMA_WINDOWS_I686)
    QTest::newRow("x86_64") << QStringLiteral(PROGRAMA_WINDOWS_X86_64);
    QTest::newRow("i686") << QStringLiteral(PROGRAMA_WINDOWS_I686);
#endif
}

void TestRecursoWindows::identidad()
{
    QFETCH(QString, ruta);
    QList<Recurso> recursos = m_recursos;
    if (!ruta.isEmpty()) {
        QString error;
        const Ejecutable exe = LeerEjecutable(ruta, &error);
        QVERIFY2(exe.valido, qPrintable(ruta + ": " + error));
        recursos = exe.recursos;
    }
    ComprobarVersion(recursos);
    if (QTest::currentTestFailed())
        return;
    ComprobarIconos(recursos);
}

// Each shipped executable: the machine it is for, a GUI program, stripped (no symbol table, no
// debugging sections), importing only what every Windows has, carrying its manifest, the identity
// (checked above) and the files that the windows' designs name, and nothing else.
void TestRecursoWindows::ejecutableWindows_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("maquina");
    QTest::addColumn<int>("formato");
#if defined(PROGRAMA_WINDOWS_X86_64) && defined(PROGRAMA_WINDOWS_I686)
    QTest::newRow("x86_64") << QStringLiteral(PROGRAMA_WINDOWS_X86_64) << 0x8664 << 0x20B;
    QTest::newRow("i686") << QStringLiteral(PROGRAMA_WINDOWS_I686) << 0x14C << 0x10B;
#endif
}

void TestRecursoWindows::ejecutableWindows()
{
#if !defined(PROGRAMA_WINDOWS_X86_64) || !defined(PROGRAMA_WINDOWS_I686)
    QSKIP("the Windows programs are cross-built in the plain build only");
#endif
    QFETCH(QString, ruta);
    QFETCH(int, maquina);
    QFETCH(int, formato);
    QString error;
    const Ejecutable exe = LeerEjecutable(ruta, &error);
    QVERIFY2(exe.valido, qPrintable(ruta + ": " + error));
    QCOMPARE(exe.maquina, quint16(maquina));
    QCOMPARE(exe.formato, quint16(formato));
    QCOMPARE(exe.subsistema, quint16(2)); // IMAGE_SUBSYSTEM_WINDOWS_GUI
    // Loaded anywhere (and on x86-64 anywhere in the 64-bit space), its data never run.
    const quint16 endurecido = 0x40 | 0x100 | (formato == 0x20B ? 0x20 : 0); // DYNAMIC_BASE, NX_COMPAT, HIGH_ENTROPY_VA
    QCOMPARE(exe.caracteristicas & endurecido, endurecido);

    // Stripped: no symbols (a string table may stay, for section names longer than eight
    // characters) and no debugging sections.
    QCOMPARE(exe.simbolos, 0u);
    QVERIFY(exe.secciones.contains(".text"));
    for (const QString& seccion : exe.secciones)
        QVERIFY2(!seccion.startsWith(".debug") && !seccion.startsWith('/'), qPrintable(seccion));

    // No DLL of the compiler's (libstdc++, libgcc, winpthread): only Windows' own. No OLE
    // automation (oleaut32): the picture is a bitmap that the system loads by itself; ole32 only
    // for the screen reader's live regions, whose setting is a COM service.
    const QStringList deWindows{"kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll",
        "comctl32.dll", "comdlg32.dll", "ole32.dll", "msvcrt.dll"};
    QVERIFY(!exe.importaciones.isEmpty());
    for (const QString& dll : exe.importaciones)
        QVERIFY2(deWindows.contains(dll.toLower()), qPrintable(dll));

    ComprobarManifiesto(exe.recursos);
    if (QTest::currentTestFailed())
        return;
    // One icon group, the program's (checked above): the one that Explorer, the task manager and
    // a shortcut show, whatever order they read the groups in.
    QCOMPARE(std::count_if(exe.recursos.begin(), exe.recursos.end(), [](const Recurso& r) { return r.tipo == 14; }), 1);
    // Besides the identity and the manifest, the files that the designs name, by the names of the
    // window and the control that show them: the window's icon as the file's own bytes, the
    // picture as a bitmap of exactly the GIF's pixels.
    const QDir disenos(QStringLiteral(CARPETA_DISENOS));
    const auto icono = Buscar(exe.recursos, 10, diseno::Principal.nombre);
    QVERIFY(icono);
    QCOMPARE(icono->datos, Leer(disenos.filePath(Q(diseno::Principal.icono))));
    const diseno::Control& imagen = diseno::Buscar(diseno::Principal, "Imagen");
    const auto mapa = Buscar(exe.recursos, 2, imagen.nombre);
    QVERIFY(mapa);
    const QImage gif(disenos.filePath(Q(imagen.imagen)));
    QVERIFY(!gif.isNull());
    QCOMPARE(MapaDeBits(mapa->datos), gif.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(exe.recursos.size(), m_recursos.size() + 1 + 2);
}

QTEST_GUILESS_MAIN(TestRecursoWindows)
#include "tst_recurso_windows.moc"
