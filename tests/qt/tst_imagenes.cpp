#include "diseno_ventanas.h"
#include "principal.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QtTest>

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

} // namespace

// The windows' pictures: the design's files, checked byte by byte against their formats, and the
// pixels that the program shows of them.
class TestImagenes : public QObject {
    Q_OBJECT

private slots:
    // First: nothing before it may have read an image through Qt.
    void ventanaSinModulosDeImagen();

    void imagenGif();
    void iconoVentana();
    void comoLasLeeQt();
};

// The main window shows its picture and carries its icon without loading any image-format plugin.
void TestImagenes::ventanaSinModulosDeImagen()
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
void TestImagenes::imagenGif()
{
    const QByteArray gif = Leer(CARPETA_DISENOS "/imagen.gif");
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

    const QImage imagen(CARPETA_DISENOS "/imagen.gif");
    QCOMPARE(imagen.size(), QSize(69, 150));
    QVERIFY(!imagen.hasAlphaChannel());
    // The picture is drawn on the windows' background (dibujar.py) so that it merges with it: a
    // colour changed in the design and not drawn again shows as a box around the picture.
    const diseno::Color& fondo = diseno::Principal.fondo;
    for (const QPoint esquina : {QPoint(0, 0), QPoint(68, 0), QPoint(0, 149), QPoint(68, 149)})
        QCOMPARE(imagen.pixelColor(esquina), QColor(fondo.r, fondo.g, fondo.b));
}

// One 16 by 16 image of 256 colours (8 bits per pixel) with its transparency mask.
void TestImagenes::iconoVentana()
{
    const QByteArray ico = Leer(CARPETA_DISENOS "/principal.ico");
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
    const QImage imagen(CARPETA_DISENOS "/principal.ico");
    QCOMPARE(imagen.size(), QSize(16, 16));
    QVERIFY(imagen.hasAlphaChannel());
    QCOMPARE(imagen.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(imagen.pixelColor(8, 8).alpha(), 255);
}

// What the program shows is exactly what Qt's own readers make of the design's files.
void TestImagenes::comoLasLeeQt()
{
    Principal principal;
    const QImage mostrada = principal.findChild<QLabel*>(QStringLiteral("Imagen"))->pixmap().toImage();
    const QImage gif(QStringLiteral(CARPETA_DISENOS "/imagen.gif"));
    QCOMPARE(mostrada.hasAlphaChannel(), gif.hasAlphaChannel());
    QCOMPARE(mostrada.convertToFormat(QImage::Format_ARGB32), gif.convertToFormat(QImage::Format_ARGB32));

    const QImage icono = principal.windowIcon().pixmap(16, 16).toImage();
    const QImage ico(QStringLiteral(CARPETA_DISENOS "/principal.ico"));
    QCOMPARE(icono.convertToFormat(QImage::Format_ARGB32), ico.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestImagenes)
#include "tst_imagenes.moc"
