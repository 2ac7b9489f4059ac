#include "imagenes.h"
#include "principal.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QtTest>

#include <vector>

namespace {

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Little-endian fields, read byte by byte.
quint16 U16(const QByteArray& datos, qsizetype posicion)
{
    return quint16(quint8(datos.at(posicion)) | quint8(datos.at(posicion + 1)) << 8);
}

quint32 U32(const QByteArray& datos, qsizetype posicion)
{
    return U16(datos, posicion) | quint32(U16(datos, posicion + 2)) << 16;
}

quint8 U8(const QByteArray& datos, qsizetype posicion)
{
    return static_cast<quint8>(datos.at(posicion));
}

// Skips a chain of GIF data sub-blocks; returns the position after the terminator.
qsizetype SaltarSubbloques(const QByteArray& datos, qsizetype posicion)
{
    while (posicion < datos.size() && U8(datos, posicion) != 0)
        posicion += 1 + U8(datos, posicion);
    return posicion + 1;
}

void PonerU16(QByteArray& datos, int valor)
{
    datos.append(char(valor & 0xFF)).append(char(valor >> 8 & 0xFF));
}

void PonerU32(QByteArray& datos, quint32 valor)
{
    PonerU16(datos, int(valor & 0xFFFF));
    PonerU16(datos, int(valor >> 16));
}

// A small GIF: a colour table of four, the pixels' indices compressed as literals only (a clear
// code every two pixels keeps the codes 3 bits wide), optionally interlaced (rows given in
// display order), a transparent colour, a local table, an image smaller than the screen.
struct Gif {
    int ancho = 4, alto = 4;
    QList<QRgb> colores{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(250, 250, 250)};
    QList<int> indices;
    bool entrelazado = false;
    int transparente = -1;
    bool tablaLocal = false;
    int anchoPantalla = 0; // 0: as wide as the image
    QList<int> codigos; // given directly instead of the pixels
};

QByteArray Escribir(const Gif& g)
{
    QByteArray gif("GIF89a");
    PonerU16(gif, g.anchoPantalla ? g.anchoPantalla : g.ancho);
    PonerU16(gif, g.alto);
    QByteArray tabla;
    for (QRgb c : g.colores)
        tabla.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    gif.append(char(g.tablaLocal ? 0x01 : 0x81)).append('\0').append('\0');
    if (!g.tablaLocal)
        gif += tabla;
    if (g.transparente >= 0)
        gif += QByteArray("\x21\xF9\x04\x01\x00\x00", 6) + char(g.transparente) + '\0';
    gif += ',';
    PonerU16(gif, 0);
    PonerU16(gif, 0);
    PonerU16(gif, g.ancho);
    PonerU16(gif, g.alto);
    gif.append(char((g.tablaLocal ? 0x81 : 0) | (g.entrelazado ? 0x40 : 0)));
    if (g.tablaLocal)
        gif += tabla;
    gif.append(char(2));

    QList<int> codigos = g.codigos;
    if (codigos.isEmpty()) {
        // Stored order: top to bottom, or the four interlaced passes.
        const auto pasadas = g.entrelazado ? QList<std::pair<int, int>>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                                           : QList<std::pair<int, int>>{{0, 1}};
        QList<int> filas;
        for (const auto& [desde, paso] : pasadas)
            for (int fila = desde; fila < g.alto; fila += paso)
                filas.append(fila);
        for (int i = 0; i < filas.size() * g.ancho; ++i) {
            if (i % 2 == 0)
                codigos.append(4); // clear
            codigos.append(g.indices.at(filas.at(i / g.ancho) * g.ancho + i % g.ancho));
        }
        codigos.append(5); // end
    }
    QByteArray lzw;
    quint32 acumulado = 0;
    int bits = 0;
    for (int codigo : codigos) {
        acumulado |= quint32(codigo) << bits;
        bits += 3;
        for (; bits >= 8; bits -= 8, acumulado >>= 8)
            lzw.append(char(acumulado & 0xFF));
    }
    if (bits > 0)
        lzw.append(char(acumulado & 0xFF));
    gif.append(char(lzw.size())).append(lzw).append('\0').append(';');
    return gif;
}

// A Windows icon of square images with 1, 4 or 8 bits per pixel, a palette and an AND mask.
struct ImagenIco {
    int lado = 0;
    int bits = 0;
    QList<QRgb> colores;
    QList<int> indices;
    QList<bool> mascara;
};

// Three by three, three colours, two corners masked.
ImagenIco IcoPequeno(int bits)
{
    ImagenIco i;
    i.lado = 3;
    i.bits = bits;
    i.colores = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)};
    for (int k = 0; k < 9; ++k) {
        i.indices.append(k % 3);
        i.mascara.append(k == 0 || k == 8);
    }
    return i;
}

QByteArray Escribir(const QList<ImagenIco>& imagenes)
{
    QList<QByteArray> cuerpos;
    for (const ImagenIco& i : imagenes) {
        QByteArray b;
        PonerU32(b, 40);
        PonerU32(b, quint32(i.lado));
        PonerU32(b, quint32(2 * i.lado));
        PonerU16(b, 1);
        PonerU16(b, i.bits);
        PonerU32(b, 0);
        PonerU32(b, 0);
        PonerU32(b, 0);
        PonerU32(b, 0);
        PonerU32(b, quint32(i.colores.size()));
        PonerU32(b, 0);
        for (QRgb c : i.colores)
            b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
        const int filaColor = (i.lado * i.bits + 31) / 32 * 4, filaMascara = (i.lado + 31) / 32 * 4;
        for (int y = i.lado - 1; y >= 0; --y) {
            QByteArray fila(filaColor, '\0');
            for (int x = 0; x < i.lado; ++x) {
                const int bit = x * i.bits;
                fila[bit / 8] = char(fila[bit / 8] | i.indices.at(y * i.lado + x) << (8 - i.bits - bit % 8));
            }
            b += fila;
        }
        for (int y = i.lado - 1; y >= 0; --y) {
            QByteArray fila(filaMascara, '\0');
            for (int x = 0; x < i.lado; ++x)
                if (i.mascara.at(y * i.lado + x))
                    fila[x / 8] = char(fila[x / 8] | 0x80 >> x % 8);
            b += fila;
        }
        cuerpos.append(b);
    }
    QByteArray ico;
    PonerU16(ico, 0);
    PonerU16(ico, 1);
    PonerU16(ico, int(imagenes.size()));
    quint32 inicio = quint32(6 + 16 * imagenes.size());
    for (qsizetype k = 0; k < imagenes.size(); ++k) {
        ico.append(char(imagenes[k].lado)).append(char(imagenes[k].lado)).append(char(imagenes[k].colores.size()));
        ico.append('\0');
        PonerU16(ico, 1);
        PonerU16(ico, imagenes[k].bits);
        PonerU32(ico, quint32(cuerpos[k].size()));
        PonerU32(ico, inicio);
        inicio += quint32(cuerpos[k].size());
    }
    for (const QByteArray& b : cuerpos)
        ico += b;
    return ico;
}

// What Qt's own image-format plugin reads from the same bytes, every image of the file.
QList<QImage> LeidasPorQt(const QByteArray& datos, const QByteArray& formato)
{
    QBuffer dispositivo;
    dispositivo.setData(datos);
    dispositivo.open(QIODevice::ReadOnly);
    QImageReader lector(&dispositivo, formato);
    QList<QImage> imagenes;
    for (QImage imagen = lector.read(); !imagen.isNull(); imagen = lector.read()) {
        imagenes.append(imagen);
        if (!lector.jumpToNextImage())
            break;
    }
    return imagenes;
}

QList<QImage> LeidasPorNosotros(const QByteArray& datos, const QByteArray& formato)
{
    if (formato == "gif") {
        const QImage imagen = imagenes::LeerGif(datos);
        return imagen.isNull() ? QList<QImage>{} : QList<QImage>{imagen};
    }
    return imagenes::LeerIco(datos);
}

} // namespace

// The pictures compiled into the program, checked byte by byte against their formats, and the
// program's own decoders of them.
class TestRecursos : public QObject {
    Q_OBJECT

private slots:
    // First: nothing before it may have read an image through Qt.
    void ventanaSinModulosDeImagen();

    void imagenGif();
    void iconoVentana();
    void comoQt_data();
    void comoQt();
    void datosDefectuosos_data();
    void datosDefectuosos();
};

// The main window shows its picture and carries its icon without loading any image-format plugin.
void TestRecursos::ventanaSinModulosDeImagen()
{
    Principal principal;
    const auto* imagen = principal.findChild<QLabel*>(QStringLiteral("Imagen"));
    QVERIFY(imagen);
    QCOMPARE(imagen->pixmap().size(), QSize(69, 150));
    QCOMPARE(principal.windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});

    QFile mapas(QStringLiteral("/proc/self/maps"));
    QVERIFY(mapas.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray cargado = mapas.readAll();
    QVERIFY(cargado.contains("libQt6Gui"));
    QVERIFY2(!cargado.contains("/imageformats/"), "an image-format plugin was loaded");
}

// 69 by 150, GIF89a, a global table of 256 colours, exactly one image, not interlaced, and no
// graphic control extension, so no transparent colour and no animation.
void TestRecursos::imagenGif()
{
    const QByteArray gif = Leer(":/recursos/imagen.gif");
    QVERIFY(gif.size() > 13 + 768);
    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    QCOMPARE(U16(gif, 6), 69);
    QCOMPARE(U16(gif, 8), 150);
    const quint8 campos = U8(gif, 10);
    QVERIFY(campos & 0x80); // global colour table
    QCOMPARE(campos & 0x07, 7); // of 2^(7+1) = 256 entries
    qsizetype posicion = 13 + 3 * 256;

    int imagenes = 0;
    int extensiones = 0;
    while (posicion < gif.size()) {
        const quint8 bloque = U8(gif, posicion);
        if (bloque == 0x3B)
            break;
        if (bloque == 0x21) {
            ++extensiones;
            posicion = SaltarSubbloques(gif, posicion + 2);
        } else {
            QCOMPARE(bloque, quint8(0x2C));
            ++imagenes;
            QCOMPARE(U16(gif, posicion + 1), 0);
            QCOMPARE(U16(gif, posicion + 3), 0);
            QCOMPARE(U16(gif, posicion + 5), 69);
            QCOMPARE(U16(gif, posicion + 7), 150);
            const quint8 camposImagen = U8(gif, posicion + 9);
            QCOMPARE(camposImagen & 0x40, 0); // not interlaced
            QCOMPARE(camposImagen & 0x80, 0); // no local table
            posicion = SaltarSubbloques(gif, posicion + 11);
        }
    }
    QCOMPARE(posicion, gif.size() - 1);
    QCOMPARE(imagenes, 1);
    QCOMPARE(extensiones, 0);

    const QImage imagen(":/recursos/imagen.gif");
    QCOMPARE(imagen.size(), QSize(69, 150));
    QVERIFY(!imagen.hasAlphaChannel());
}

// One 16 by 16 image of 256 colours (8 bits per pixel) with its transparency mask.
void TestRecursos::iconoVentana()
{
    const QByteArray ico = Leer(":/recursos/principal.ico");
    QVERIFY(ico.size() >= 22);
    QCOMPARE(U16(ico, 0), 0); // reserved
    QCOMPARE(U16(ico, 2), 1); // icon
    QCOMPARE(U16(ico, 4), 1); // one image
    QCOMPARE(U8(ico, 6), 16);
    QCOMPARE(U8(ico, 7), 16);
    QCOMPARE(U8(ico, 8), 0); // 256 colours
    QCOMPARE(U16(ico, 10), 1);
    QCOMPARE(U16(ico, 12), 8);
    const quint32 tamano = U32(ico, 14);
    const quint32 inicio = U32(ico, 18);
    QCOMPARE(inicio, 22u);
    QCOMPARE(qsizetype(inicio + tamano), ico.size());

    // BITMAPINFOHEADER: the height counts the colour bitmap and the mask.
    QCOMPARE(U32(ico, 22), 40u);
    QCOMPARE(U32(ico, 26), 16u);
    QCOMPARE(U32(ico, 30), 32u);
    QCOMPARE(U16(ico, 36), 8);
    QCOMPARE(U32(ico, 38), 0u); // uncompressed
    const quint32 paleta = 256 * 4, colores = 16 * 16, mascara = 16 * 4;
    QCOMPARE(tamano, 40 + paleta + colores + mascara);

    // The mask makes the corners transparent and the traffic light opaque.
    const QImage imagen(":/recursos/principal.ico");
    QCOMPARE(imagen.size(), QSize(16, 16));
    QVERIFY(imagen.hasAlphaChannel());
    QCOMPARE(imagen.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(imagen.pixelColor(8, 8).alpha(), 255);
}

// Our decoders give exactly what Qt's plugins give: the program's own pictures, and small files
// with what those do not have (interlacing, a transparent colour, a local table, other depths).
void TestRecursos::comoQt_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QByteArray>("formato");
    QTest::addColumn<int>("imagenes");

    QTest::newRow("imagen.gif") << Leer(":/recursos/imagen.gif") << QByteArray("gif") << 1;
    QTest::newRow("principal.ico") << Leer(":/recursos/principal.ico") << QByteArray("ico") << 1;

    Gif g;
    g.ancho = 3;
    g.alto = 10;
    for (int i = 0; i < g.ancho * g.alto; ++i)
        g.indices.append((i * 7 + i / 3) % 4);
    QTest::newRow("gif plano") << Escribir(g) << QByteArray("gif") << 1;
    g.entrelazado = true;
    QTest::newRow("gif entrelazado") << Escribir(g) << QByteArray("gif") << 1;
    g.transparente = 2;
    QTest::newRow("gif transparente") << Escribir(g) << QByteArray("gif") << 1;
    g.tablaLocal = true;
    QTest::newRow("gif tabla local") << Escribir(g) << QByteArray("gif") << 1;

    const ImagenIco cuatro = IcoPequeno(4);
    const ImagenIco ocho = IcoPequeno(8);
    ImagenIco uno;
    uno.bits = 1;
    uno.lado = 9; // rows wider than a byte
    uno.colores = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    for (int i = 0; i < 81; ++i) {
        uno.indices.append(i % 3 == 0);
        uno.mascara.append(i % 5 == 0);
    }
    QTest::newRow("ico 4 bits") << Escribir({cuatro}) << QByteArray("ico") << 1;
    QTest::newRow("ico 1 bit") << Escribir({uno}) << QByteArray("ico") << 1;
    QTest::newRow("ico tres imagenes") << Escribir({uno, cuatro, ocho}) << QByteArray("ico") << 3;
}

void TestRecursos::comoQt()
{
    QFETCH(QByteArray, datos);
    QFETCH(QByteArray, formato);
    QFETCH(int, imagenes);

    const QList<QImage> deQt = LeidasPorQt(datos, formato);
    const QList<QImage> nuestras = LeidasPorNosotros(datos, formato);
    QCOMPARE(deQt.size(), imagenes);
    QCOMPARE(nuestras.size(), imagenes);
    for (int i = 0; i < imagenes; ++i) {
        QCOMPARE(nuestras[i].size(), deQt[i].size());
        QCOMPARE(nuestras[i].hasAlphaChannel(), deQt[i].hasAlphaChannel());
        QCOMPARE(nuestras[i].convertToFormat(QImage::Format_ARGB32), deQt[i].convertToFormat(QImage::Format_ARGB32));
    }
}

// Data that cannot be read whole gives no image, never a part of one.
void TestRecursos::datosDefectuosos_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<QByteArray>("formato");

    const QByteArray gif = Leer(":/recursos/imagen.gif");
    const QByteArray ico = Leer(":/recursos/principal.ico");
    Gif g;
    g.indices = QList<int>(16, 1);

    QTest::newRow("gif vacio") << QByteArray() << QByteArray("gif");
    QTest::newRow("gif otra firma") << QByteArray("\x89PNG\r\n\x1a\n").append(gif.mid(8)) << QByteArray("gif");
    for (const qsizetype corte : {qsizetype(13), qsizetype(500), gif.size() / 2, gif.size() - 2})
        QTest::addRow("gif cortado en %lld", qlonglong(corte)) << gif.left(corte) << QByteArray("gif");
    Gif sinEntrada = g;
    sinEntrada.codigos = {4, 1, 7, 5}; // 7 names no entry yet: the next one is 6
    QTest::newRow("gif codigo sin entrada") << Escribir(sinEntrada) << QByteArray("gif");
    Gif corto = g;
    corto.codigos = {4, 1, 2, 5}; // two pixels of sixteen
    QTest::newRow("gif fin antes de tiempo") << Escribir(corto) << QByteArray("gif");
    Gif parcial = g;
    parcial.anchoPantalla = 8;
    QTest::newRow("gif menor que la pantalla") << Escribir(parcial) << QByteArray("gif");

    QTest::newRow("ico vacio") << QByteArray() << QByteArray("ico");
    QByteArray cursor = ico;
    cursor[2] = 2;
    QTest::newRow("ico cursor") << cursor << QByteArray("ico");
    for (const qsizetype corte : {qsizetype(5), qsizetype(21), qsizetype(100), ico.size() - 1})
        QTest::addRow("ico cortado en %lld", qlonglong(corte)) << ico.left(corte) << QByteArray("ico");
    QByteArray fuera = ico;
    fuera[18] = char(0xF0); // the image starts past the end
    QTest::newRow("ico imagen fuera") << fuera << QByteArray("ico");
    QByteArray png = ico;
    png.replace(22, 8, "\x89PNG\r\n\x1a\n");
    QTest::newRow("ico png") << png << QByteArray("ico");
    QByteArray color32 = ico;
    color32[22 + 14] = 32;
    QTest::newRow("ico 32 bits") << color32 << QByteArray("ico");
}

void TestRecursos::datosDefectuosos()
{
    QFETCH(QByteArray, datos);
    QFETCH(QByteArray, formato);
    QVERIFY(LeidasPorNosotros(datos, formato).isEmpty());
}

QTEST_MAIN(TestRecursos)
#include "tst_recursos.moc"
