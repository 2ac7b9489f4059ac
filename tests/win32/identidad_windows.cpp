#include "identidad_windows.h"

#include <QtTest>
#include <QXmlStreamReader>

#include <optional>

namespace {

std::optional<Recurso> Buscar(const QList<Recurso>& recursos, quint16 tipo, quint16 nombre)
{
    for (const Recurso& r : recursos)
        if (r.tipo == tipo && r.nombreTexto.isEmpty() && r.nombre == nombre)
            return r;
    return std::nullopt;
}

} // namespace

// The version record that Windows shows for the program: the build's version ("1.00" for 1.0,
// 1.0.0.0 in figures), an
// application for 32-bit Windows, its seven texts in this order, in Spanish (Spain) with UTF-16.
void ComprobarVersion(const QList<Recurso>& recursos)
{
    const auto version = Buscar(recursos, 16, 1);
    QVERIFY2(version, "falta el registro de versión");
    QCOMPARE(version->idioma, quint16(0x0C0A));
    const Nodo raiz = LeerNodo(version->datos, 0);
    QCOMPARE(raiz.clave, "VS_VERSION_INFO");

    // VS_FIXEDFILEINFO, field by field.
    const QByteArray& fijo = raiz.valor;
    QCOMPARE(fijo.size(), 52);
    QCOMPARE(U32(fijo, 0), 0xFEEF04BDu); // its signature
    const quint32 mayorMenor = (quint32(ZUMBA_VERSION_MAYOR) << 16) | ZUMBA_VERSION_MENOR; // then .0.0
    QCOMPARE(U32(fijo, 8), mayorMenor); // file version, high and low halves
    QCOMPARE(U32(fijo, 12), 0u);
    QCOMPARE(U32(fijo, 16), mayorMenor); // product version
    QCOMPARE(U32(fijo, 20), 0u);
    QCOMPARE(U32(fijo, 24), 0u); // flags mask: not a debug, pre-release, patched or private build
    QCOMPARE(U32(fijo, 28), 0u); // flags
    QCOMPARE(U32(fijo, 32), 4u); // VOS__WINDOWS32
    QCOMPARE(U32(fijo, 36), 1u); // VFT_APP
    QCOMPARE(U32(fijo, 40), 0u); // subtype
    QCOMPARE(U32(fijo, 44), 0u); // date
    QCOMPARE(U32(fijo, 48), 0u);

    QCOMPARE(raiz.hijos.size(), 2);
    QCOMPARE(raiz.hijos[0].clave, "StringFileInfo");
    QCOMPARE(raiz.hijos[0].hijos.size(), 1);
    const Nodo& tabla = raiz.hijos[0].hijos[0];
    QCOMPARE(tabla.clave, "0C0A04B0");
    const QList<QPair<QString, QString>> esperadas{
        {"Comments", "¿¿¿ A que esperas ???"},
        {"FileDescription", "Test para los uqe NO quieran sacarse el carnet de conducir."},
        {"ProductName", "Test Zumbalandia Nº1"}, // Nº: the masculine ordinal indicator, U+00BA
        {"FileVersion", ZUMBA_VERSION},
        {"ProductVersion", ZUMBA_VERSION},
        {"InternalName", "ridevavezuruvov"},
        {"OriginalFilename", "ridevavezuruvov.exe"},
    };
    QList<QPair<QString, QString>> vistas;
    for (const Nodo& entrada : tabla.hijos) {
        QCOMPARE(entrada.tipo, quint16(1)); // text
        vistas.append({entrada.clave, Texto(entrada)});
    }
    QCOMPARE(vistas, esperadas);

    const Nodo& variables = raiz.hijos[1];
    QCOMPARE(variables.clave, "VarFileInfo");
    QCOMPARE(variables.hijos.size(), 1);
    QCOMPARE(variables.hijos[0].clave, "Translation");
    QCOMPARE(variables.hijos[0].valor, QByteArray::fromHex("0a0cb004")); // 0x0C0A, 1200
}

// The program's icon group: 32x32 in 2 colours, 32x32 and 16x16 in 16 colours, each image with its
// transparency mask, in Spanish (Spain) like the rest of the identity.
void ComprobarIconos(const QList<Recurso>& recursos)
{
    const auto grupo = Buscar(recursos, 14, 1);
    QVERIFY2(grupo, "falta el grupo de iconos");
    QCOMPARE(grupo->idioma, quint16(0x0C0A));
    const QByteArray& g = grupo->datos;
    QCOMPARE(U16(g, 2), quint16(1)); // an icon group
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
        QCOMPARE(int(U16(g, p + 6)), e.bits);
        const auto icono = Buscar(recursos, 3, U16(g, p + 12));
        QVERIFY(icono);
        QCOMPARE(icono->idioma, quint16(0x0C0A));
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

// The application manifest: the user's own rights, per-monitor DPI awareness (v2, with the older
// setting for Windows 8.1 and the first Windows 10), the Windows versions it supports, and no
// common-controls version 6, so that the controls keep their classic look.
void ComprobarManifiesto(const QList<Recurso>& recursos)
{
    int manifiestos = 0;
    for (const Recurso& r : recursos)
        manifiestos += r.tipo == 24;
    QCOMPARE(manifiestos, 1);
    const auto manifiesto = Buscar(recursos, 24, 1); // CREATEPROCESS_MANIFEST_RESOURCE_ID
    QVERIFY2(manifiesto, "falta el manifiesto");
    QXmlStreamReader xml(manifiesto->datos);
    QStringList niveles, sistemas;
    QString conPpp, porMonitor;
    bool dependencias = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto nombre = xml.name();
        if (nombre == u"requestedExecutionLevel")
            niveles << xml.attributes().value("level").toString() + "/" + xml.attributes().value("uiAccess").toString();
        else if (nombre == u"supportedOS")
            sistemas << xml.attributes().value("Id").toString().toLower();
        else if (nombre == u"dependency" || nombre == u"dependentAssembly")
            dependencias = true;
        else if (nombre == u"dpiAware")
            conPpp = xml.readElementText().trimmed();
        else if (nombre == u"dpiAwareness")
            porMonitor = xml.readElementText().trimmed();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(niveles, QStringList{"asInvoker/false"});
    QCOMPARE(porMonitor, "PerMonitorV2");
    QCOMPARE(conPpp, "true/pm");
    QVERIFY(!dependencias);
    const QStringList soportados{
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", // 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", // 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", // 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", // 10 and 11
    };
    QCOMPARE(sistemas, soportados);
}
