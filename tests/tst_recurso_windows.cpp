#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

// The Windows executable's identity: the resource script compiled with a real resource compiler,
// and its version record and icon group read back byte by byte.
namespace {

struct Recurso {
    quint16 tipo = 0;
    quint16 nombre = 0;
    quint16 idioma = 0;
    QByteArray datos;
};

// Little-endian fields, read byte by byte.
quint16 U16(const QByteArray& d, qsizetype p)
{
    return quint16(quint8(d.at(p)) | quint8(d.at(p + 1)) << 8);
}

quint32 U32(const QByteArray& d, qsizetype p)
{
    return U16(d, p) | quint32(U16(d, p + 2)) << 16;
}

qsizetype Alinear4(qsizetype p)
{
    return (p + 3) & ~qsizetype(3);
}

// A NUL-terminated UTF-16 string at p; returns the position after the terminator.
qsizetype LeerCadena(const QByteArray& d, qsizetype p, QString* cadena)
{
    QString s;
    while (p + 1 < d.size() && U16(d, p) != 0) {
        s.append(QChar(U16(d, p)));
        p += 2;
    }
    if (cadena)
        *cadena = s;
    return p + 2;
}

// The entries of a 32-bit .res file; resources named by number only, as this program's are.
QList<Recurso> LeerRes(const QByteArray& d)
{
    QList<Recurso> recursos;
    qsizetype p = 0;
    while (p + 32 <= d.size()) {
        const quint32 tamanoDatos = U32(d, p);
        const quint32 tamanoCabecera = U32(d, p + 4);
        Recurso r;
        if (U16(d, p + 8) == 0xFFFF)
            r.tipo = U16(d, p + 10);
        if (U16(d, p + 12) == 0xFFFF)
            r.nombre = U16(d, p + 14);
        r.idioma = U16(d, p + tamanoCabecera - 10);
        r.datos = d.mid(p + tamanoCabecera, tamanoDatos);
        if (tamanoDatos > 0)
            recursos.append(r);
        p = Alinear4(p + tamanoCabecera + tamanoDatos);
    }
    return recursos;
}

// One node of a version record: length, value length, type, key, value, children.
struct Nodo {
    QString clave;
    quint16 tipo = 0;
    QByteArray valor;
    QList<Nodo> hijos;
};

Nodo LeerNodo(const QByteArray& d, qsizetype p)
{
    Nodo n;
    const qsizetype fin = p + U16(d, p);
    const quint16 largoValor = U16(d, p + 2);
    n.tipo = U16(d, p + 4);
    qsizetype q = Alinear4(LeerCadena(d, p + 6, &n.clave));
    // For text the value length counts UTF-16 units, for binary data bytes.
    const qsizetype bytesValor = n.tipo == 1 ? 2 * largoValor : largoValor;
    n.valor = d.mid(q, bytesValor);
    q = Alinear4(q + bytesValor);
    while (q < fin) {
        const quint16 largoHijo = U16(d, q);
        if (largoHijo == 0)
            break;
        n.hijos.append(LeerNodo(d, q));
        q = Alinear4(q + largoHijo);
    }
    return n;
}

// A Windows executable (PE32 or PE32+): its subsystem and the resources of its .rsrc section,
// named by number, one language each.
QList<Recurso> LeerPE(const QByteArray& d, quint16* subsistema)
{
    QList<Recurso> recursos;
    if (d.size() < 0x40 || U16(d, 0) != 0x5A4D)
        return recursos;
    const qsizetype pe = U32(d, 0x3C);
    if (pe + 24 > d.size() || U32(d, pe) != 0x00004550)
        return recursos;
    const quint16 secciones = U16(d, pe + 6);
    const quint16 tamanoOpcional = U16(d, pe + 20);
    const qsizetype opcional = pe + 24;
    const bool pe32mas = U16(d, opcional) == 0x20B;
    *subsistema = U16(d, opcional + 68);
    const qsizetype directorios = opcional + (pe32mas ? 112 : 96);
    const quint32 rvaRecursos = U32(d, directorios + 2 * 8);
    // Where an address of the image lies in the file.
    auto enArchivo = [&](quint32 rva) -> qsizetype {
        const qsizetype tabla = opcional + tamanoOpcional;
        for (int i = 0; i < secciones; ++i) {
            const qsizetype s = tabla + 40 * i;
            const quint32 inicio = U32(d, s + 12), tamano = std::max(U32(d, s + 8), U32(d, s + 16));
            if (rva >= inicio && rva < inicio + tamano)
                return U32(d, s + 20) + (rva - inicio);
        }
        return -1;
    };
    const qsizetype raiz = enArchivo(rvaRecursos);
    if (raiz < 0)
        return recursos;
    // type -> name -> language -> data; each directory's entries follow its 16-byte header.
    auto entradas = [&](qsizetype dir) {
        QList<QPair<quint32, quint32>> lista;
        const int n = U16(d, dir + 12) + U16(d, dir + 14);
        for (int i = 0; i < n; ++i)
            lista.append({U32(d, dir + 16 + 8 * i), U32(d, dir + 20 + 8 * i)});
        return lista;
    };
    for (const auto& [tipo, aNombres] : entradas(raiz))
        for (const auto& [nombre, aIdiomas] : entradas(raiz + (aNombres & 0x7FFFFFFF)))
            for (const auto& [idioma, aDatos] : entradas(raiz + (aIdiomas & 0x7FFFFFFF))) {
                const qsizetype datos = raiz + aDatos;
                Recurso r;
                r.tipo = quint16(tipo);
                r.nombre = quint16(nombre);
                r.idioma = quint16(idioma);
                r.datos = d.mid(enArchivo(U32(d, datos)), U32(d, datos + 4));
                recursos.append(r);
            }
    return recursos;
}

QString Texto(const Nodo& n)
{
    QString s;
    LeerCadena(n.valor, 0, &s);
    return s;
}

} // namespace

class TestRecursoWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void registroDeVersion();
    void grupoDeIconos();
    void ejecutableWindows();

private:
    std::optional<Recurso> Buscar(quint16 tipo, quint16 nombre) const
    {
        for (const Recurso& r : m_recursos)
            if (r.tipo == tipo && r.nombre == nombre)
                return r;
        return std::nullopt;
    }

    QList<Recurso> m_recursos;
};

void TestRecursoWindows::initTestCase()
{
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString salida = carpeta.filePath("ridevavezuruvov.res");
    QProcess windres;
    windres.setWorkingDirectory(QStringLiteral(CARPETA_APP));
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

// The Windows executable itself: a GUI program that carries exactly this version record and icon
// group, plus the main window's own icon and its picture.
void TestRecursoWindows::ejecutableWindows()
{
#ifndef PROGRAMA_WINDOWS
    QSKIP("the Windows program is cross-built in the plain build only");
#else
    QFile archivo(QStringLiteral(PROGRAMA_WINDOWS));
    QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(archivo.fileName()));
    quint16 subsistema = 0;
    const QList<Recurso> recursos = LeerPE(archivo.readAll(), &subsistema);
    QCOMPARE(subsistema, quint16(2)); // IMAGE_SUBSYSTEM_WINDOWS_GUI

    auto buscar = [&](quint16 tipo, quint16 nombre) -> std::optional<Recurso> {
        for (const Recurso& r : recursos)
            if (r.tipo == tipo && r.nombre == nombre)
                return r;
        return std::nullopt;
    };
    for (const Recurso& esperado : std::as_const(m_recursos)) {
        const auto visto = buscar(esperado.tipo, esperado.nombre);
        QVERIFY2(visto, qPrintable(QString("falta el recurso %1/%2").arg(esperado.tipo).arg(esperado.nombre)));
        QCOMPARE(visto->idioma, esperado.idioma);
        QCOMPARE(visto->datos, esperado.datos);
    }
    // Besides the identity: one more icon image and its group (the window's 16x16 icon), the picture.
    QCOMPARE(recursos.size(), m_recursos.size() + 3);
    QVERIFY(buscar(14, 2));
    QFile imagen(QStringLiteral(IMAGEN));
    QVERIFY(imagen.open(QIODevice::ReadOnly));
    const auto picture = buscar(10, 3);
    QVERIFY(picture);
    QCOMPARE(picture->datos, imagen.readAll());
#endif
}

QTEST_GUILESS_MAIN(TestRecursoWindows)
#include "tst_recurso_windows.moc"
