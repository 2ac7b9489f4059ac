#include "diseno_ventanas.h"
#include "ejecutable_windows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// The Windows executable's identity: the resource script compiled with a real resource compiler,
// and its version record and icon group read back byte by byte; then the executables that
// `make windows` ships, read from their files: for x86-64 (the release) and for i686 (the extra
// for old 32-bit Windows, which no test can run here).
namespace {

QString Q(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

std::optional<Recurso> Buscar(const QList<Recurso>& recursos, quint16 tipo, quint16 nombre)
{
    for (const Recurso& r : recursos)
        if (r.tipo == tipo && r.nombreTexto.isEmpty() && r.nombre == nombre)
            return r;
    return std::nullopt;
}

std::optional<Recurso> Buscar(const QList<Recurso>& recursos, quint16 tipo, std::string_view nombre)
{
    for (const Recurso& r : recursos)
        if (r.tipo == tipo && r.nombreTexto == Q(nombre).toUpper())
            return r;
    return std::nullopt;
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
    void registroDeVersion();
    void grupoDeIconos();
    void ejecutableWindows_data();
    void ejecutableWindows();

private:
    std::optional<Recurso> Buscar(quint16 tipo, quint16 nombre) const { return ::Buscar(m_recursos, tipo, nombre); }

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

    // Three icon images, one icon group and one version record, all in Spanish (Spain).
    QCOMPARE(m_recursos.size(), 5);
    for (const Recurso& r : m_recursos)
        QCOMPARE(r.idioma, quint16(0x0C0A));
}

void TestRecursoWindows::registroDeVersion()
{
    const auto version = Buscar(16, 1);
    QVERIFY(version);
    const Nodo raiz = LeerNodo(version->datos, 0);
    QCOMPARE(raiz.clave, "VS_VERSION_INFO");
    QCOMPARE(raiz.tipo, quint16(0));

    // The fixed part, VS_FIXEDFILEINFO.
    const QByteArray& fijo = raiz.valor;
    QCOMPARE(fijo.size(), 52);
    const QList<quint32> esperados{0xFEEF04BD, 0x00010000, 0x00010000, 0, 0x00010000, 0, 0, 0, 4, 1, 0, 0, 0};
    for (int i = 0; i < esperados.size(); ++i)
        QCOMPARE(U32(fijo, 4 * i), esperados[i]);

    QCOMPARE(raiz.hijos.size(), 2);
    const Nodo& cadenas = raiz.hijos[0];
    QCOMPARE(cadenas.clave, "StringFileInfo");
    QCOMPARE(cadenas.hijos.size(), 1);
    const Nodo& tabla = cadenas.hijos[0];
    QCOMPARE(tabla.clave, "0C0A04B0");

    const QList<QPair<QString, QString>> entradas{
        {"Comments", "¿¿¿ A que esperas ???"},
        {"FileDescription", "Test para los uqe NO quieran sacarse el carnet de conducir."},
        {"ProductName", "Test Zumbalandia Nº1"},
        {"FileVersion", "1.00"},
        {"ProductVersion", "1.00"},
        {"InternalName", "ridevavezuruvov"},
        {"OriginalFilename", "ridevavezuruvov.exe"},
    };
    QCOMPARE(tabla.hijos.size(), entradas.size());
    for (int i = 0; i < entradas.size(); ++i) {
        QCOMPARE(tabla.hijos[i].clave, entradas[i].first);
        QCOMPARE(tabla.hijos[i].tipo, quint16(1));
        QCOMPARE(Texto(tabla.hijos[i]), entradas[i].second);
    }
    QCOMPARE(Texto(tabla.hijos[2]).at(18).unicode(), 0x00BA); // the masculine ordinal indicator

    const Nodo& variables = raiz.hijos[1];
    QCOMPARE(variables.clave, "VarFileInfo");
    QCOMPARE(variables.hijos.size(), 1);
    QCOMPARE(variables.hijos[0].clave, "Translation");
    QCOMPARE(variables.hijos[0].valor.size(), 4);
    QCOMPARE(U16(variables.hijos[0].valor, 0), quint16(0x0C0A));
    QCOMPARE(U16(variables.hijos[0].valor, 2), quint16(1200));
}

// 32x32 in 2 colours, 32x32 and 16x16 in 16 colours, each image with its transparency mask.
void TestRecursoWindows::grupoDeIconos()
{
    const auto grupo = Buscar(14, 1);
    QVERIFY(grupo);
    const QByteArray& g = grupo->datos;
    QCOMPARE(U16(g, 0), quint16(0));
    QCOMPARE(U16(g, 2), quint16(1));
    QCOMPARE(U16(g, 4), quint16(3));
    QCOMPARE(g.size(), 6 + 3 * 14);

    struct Imagen {
        int lado, colores, bits;
    };
    const Imagen esperadas[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
    for (int i = 0; i < 3; ++i) {
        const qsizetype p = 6 + 14 * i;
        const Imagen& e = esperadas[i];
        QCOMPARE(int(quint8(g[p])), e.lado);
        QCOMPARE(int(quint8(g[p + 1])), e.lado);
        QCOMPARE(int(quint8(g[p + 2])), e.colores);
        QCOMPARE(U16(g, p + 4), quint16(1));
        QCOMPARE(int(U16(g, p + 6)), e.bits);
        const auto icono = Buscar(3, U16(g, p + 12));
        QVERIFY(icono);
        QCOMPARE(qsizetype(U32(g, p + 8)), icono->datos.size());

        // BITMAPINFOHEADER whose height counts the colour bitmap and the mask below it.
        const QByteArray& d = icono->datos;
        QCOMPARE(U32(d, 0), 40u);
        QCOMPARE(int(U32(d, 4)), e.lado);
        QCOMPARE(int(U32(d, 8)), 2 * e.lado);
        QCOMPARE(int(U16(d, 14)), e.bits);
        const int fila = ((e.lado * e.bits + 31) / 32) * 4;
        const int filaMascara = ((e.lado + 31) / 32) * 4;
        QCOMPARE(d.size(), 40 + 4 * e.colores + e.lado * fila + e.lado * filaMascara);
        // The mask leaves the corners transparent: its last row (the top one) starts with ones.
        QCOMPARE(quint8(d[d.size() - filaMascara]) & 0x80, 0x80);
    }
}

// Each shipped executable: the machine it is for, a GUI program, stripped (no symbol table, no
// debugging sections), importing only what every Windows has, carrying exactly this version record
// and icon group plus the files that the windows' designs name.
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
    const Ejecutable exe = LeerEjecutable(Leer(ruta));
    QVERIFY2(exe.valido, qPrintable(ruta));
    QCOMPARE(exe.maquina, quint16(maquina));
    QCOMPARE(exe.formato, quint16(formato));
    QCOMPARE(exe.subsistema, quint16(2)); // IMAGE_SUBSYSTEM_WINDOWS_GUI

    // Stripped: no symbols (a string table may stay, for section names longer than eight
    // characters) and no debugging sections.
    QCOMPARE(exe.simbolos, 0u);
    QVERIFY(exe.secciones.contains(".text"));
    for (const QString& seccion : exe.secciones)
        QVERIFY2(!seccion.startsWith(".debug") && !seccion.startsWith('/'), qPrintable(seccion));

    // No DLL of the compiler's (libstdc++, libgcc, winpthread): only Windows' own.
    const QStringList deWindows{"kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll",
        "comctl32.dll", "comdlg32.dll", "ole32.dll", "oleaut32.dll", "msvcrt.dll"};
    QVERIFY(!exe.importaciones.isEmpty());
    for (const QString& dll : exe.importaciones)
        QVERIFY2(deWindows.contains(dll.toLower()), qPrintable(dll));

    for (const Recurso& esperado : std::as_const(m_recursos)) {
        const auto visto = ::Buscar(exe.recursos, esperado.tipo, esperado.nombre);
        QVERIFY2(visto, qPrintable(QString("falta el recurso %1/%2").arg(esperado.tipo).arg(esperado.nombre)));
        QCOMPARE(visto->idioma, esperado.idioma);
        QCOMPARE(visto->datos, esperado.datos);
    }
    // Besides the identity, the files that the designs name, by the names of the window and the
    // control that show them: the window's icon (a group and its one image), the picture.
    const QDir disenos(QStringLiteral(CARPETA_DISENOS));
    const auto icono = ::Buscar(exe.recursos, 14, diseno::Principal.nombre);
    QVERIFY(icono);
    const QByteArray ico = Leer(disenos.filePath(Q(diseno::Principal.icono)));
    const quint16 imagenesIcono = U16(ico, 4);
    QVERIFY(imagenesIcono > 0);
    QCOMPARE(U16(icono->datos, 4), imagenesIcono);
    const diseno::Control& imagen = diseno::Buscar(diseno::Principal, "Imagen");
    const auto picture = ::Buscar(exe.recursos, 10, imagen.nombre);
    QVERIFY(picture);
    QCOMPARE(picture->datos, Leer(disenos.filePath(Q(imagen.imagen))));
    QCOMPARE(exe.recursos.size(), m_recursos.size() + 2 + imagenesIcono);
}

QTEST_GUILESS_MAIN(TestRecursoWindows)
#include "tst_recurso_windows.moc"
