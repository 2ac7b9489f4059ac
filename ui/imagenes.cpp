/*
 * Decodes the first frame of a GIF and every image of an ICO straight into QImage, reading all
 * bytes through Lector, a bounds-checked little-endian reader. The GIF path reads the header, the
 * optional global colour table and the extensions that carry transparency. It then reads the image
 * descriptor and an optional local table, joins the LZW sub-blocks, decompresses them into one
 * index per pixel and maps rows that may be interlaced. The ICO path walks the directory and hands
 * each entry's byte range to LeerImagenIco, which decodes a paletted DIB with its AND mask. Any
 * failure yields a null image or an empty list.
 */
#include "imagenes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace imagenes {

namespace {

// Reads little-endian fields with every access checked against the end of the data. A field that
// runs past the end fails and leaves the reader at the end, so every later field fails too:
// checking the last of a run of fields checks them all. Saltar and Bytes move nothing when they
// fail, and are checked at once.
class Lector {
public:
    explicit Lector(QByteArrayView datos, qsizetype posicion = 0)
        : m_datos(datos)
        , m_posicion(posicion)
    {
    }

    bool Quedan(qsizetype cuantos) const
    {
        // The subtraction form cannot overflow the way m_posicion + cuantos could. Example: size
        // 10, position 8, asking 3 gives 2 >= 3, so false.
        return cuantos >= 0 && m_posicion >= 0 && m_posicion <= m_datos.size()
            && m_datos.size() - m_posicion >= cuantos;
    }

    std::optional<uint32_t> U8()
    {
        if (!Quedan(1))
            return std::nullopt;
        // The cast through uint8_t keeps bytes from 0x80 up from sign-extending into the result.
        return static_cast<uint8_t>(m_datos[m_posicion++]);
    }

    std::optional<uint32_t> U16()
    {
        const auto bajo = U8();
        const auto alto = U8();
        if (!alto)
            return std::nullopt;
        // Low byte first: bytes 0x34 0x12 give 0x1234.
        return *bajo | *alto << 8;
    }

    std::optional<uint32_t> U32()
    {
        const auto bajo = U16();
        const auto alto = U16();
        if (!alto)
            return std::nullopt;
        // Bytes 0x78 0x56 0x34 0x12 give 0x12345678.
        return *bajo | *alto << 16;
    }

    bool Saltar(qsizetype cuantos)
    {
        if (!Quedan(cuantos))
            return false;
        m_posicion += cuantos;
        return true;
    }

    QByteArrayView Bytes(qsizetype cuantos)
    {
        // An empty view signals failure. Callers never ask for zero bytes, so an empty result
        // cannot be mistaken for a read that succeeded.
        if (!Quedan(cuantos))
            return {};
        const QByteArrayView trozo = m_datos.sliced(m_posicion, cuantos);
        m_posicion += cuantos;
        return trozo;
    }

private:
    QByteArrayView m_datos;
    qsizetype m_posicion;
};

// ---- GIF ----

// A colour table of 2^(bits+1) entries, red, green, blue.
std::optional<std::vector<QRgb>> LeerTabla(Lector& lector, uint32_t bits)
{
    // bits is a three-bit field (0 to 7), so a table has 2 to 256 entries; bits 7 gives 256
    // entries, 768 bytes.
    const std::size_t entradas = std::size_t{1} << (bits + 1);
    const QByteArrayView crudos = lector.Bytes(static_cast<qsizetype>(3 * entradas));
    if (crudos.isEmpty())
        return std::nullopt;
    std::vector<QRgb> tabla(entradas);
    for (std::size_t i = 0; i < entradas; ++i) {
        const auto componente = [&](std::size_t k) { return static_cast<uint8_t>(crudos[qsizetype(3 * i + k)]); };
        tabla[i] = qRgb(componente(0), componente(1), componente(2));
    }
    return tabla;
}

// The data sub-blocks that follow an image descriptor or an extension, joined.
std::optional<std::vector<uint8_t>> LeerSubbloques(Lector& lector)
{
    std::vector<uint8_t> datos;
    for (;;) {
        const auto longitud = lector.U8();
        if (!longitud)
            return std::nullopt;
        // The zero-length block ends the list. Example: 03 a b c 00 joins to a b c.
        if (*longitud == 0)
            return datos;
        const QByteArrayView trozo = lector.Bytes(*longitud);
        if (trozo.isEmpty())
            return std::nullopt;
        datos.insert(datos.end(), trozo.begin(), trozo.end());
    }
}

// GIF's variable-width LZW: codes of 3 to 12 bits, least significant bit first. Fills `salida`
// exactly; fails on a code that names no entry yet or on data that ends too soon.
bool DescomprimirLzw(const std::vector<uint8_t>& datos, uint32_t bitsMinimos, std::vector<uint8_t>& salida)
{
    constexpr uint32_t MaximoCodigos = 4096;
    // With bitsMinimos 8: clear is 256, end is 257, the first free code is 258, and codes start 9
    // bits wide.
    const uint32_t limpiar = 1u << bitsMinimos;
    const uint32_t fin = limpiar + 1;
    // Every entry is stored as its prefix code plus its last byte, with its first byte cached.
    // Walking a chain yields bytes last to first, so pila reverses them. A chain is never longer
    // than the 4096 codes.
    std::array<uint16_t, MaximoCodigos> prefijo{};
    std::array<uint8_t, MaximoCodigos> sufijo{};
    std::array<uint8_t, MaximoCodigos> primero{};
    std::array<uint8_t, MaximoCodigos> pila{};
    for (uint32_t c = 0; c < limpiar; ++c)
        sufijo[c] = primero[c] = static_cast<uint8_t>(c);

    uint32_t anchoCodigo = bitsMinimos + 1;
    uint32_t siguiente = fin + 1;
    // The previous code; none right after a clear code.
    constexpr uint32_t Ninguno = MaximoCodigos;
    uint32_t anterior = Ninguno;
    std::size_t escritos = 0;
    uint32_t acumulado = 0, bitsAcumulados = 0;
    std::size_t posicion = 0;

    while (escritos < salida.size()) {
        // Bytes go in above the bits still held, least significant first; at most 19 bits are
        // pending, so 32 bits suffice.
        while (bitsAcumulados < anchoCodigo) {
            if (posicion == datos.size())
                return false;
            acumulado |= uint32_t{datos[posicion++]} << bitsAcumulados;
            bitsAcumulados += 8;
        }
        // Example: width 9 with held bits 0x1A5 gives code 0x1A5, and the next code starts at bit
        // 9.
        const uint32_t codigo = acumulado & ((1u << anchoCodigo) - 1);
        acumulado >>= anchoCodigo;
        bitsAcumulados -= anchoCodigo;

        if (codigo == limpiar) {
            anchoCodigo = bitsMinimos + 1;
            siguiente = fin + 1;
            anterior = Ninguno;
            continue;
        }
        // An end code before every pixel is filled means the data is short.
        if (codigo == fin)
            return false;

        // The string of a code known now, or of the one being defined (KwKwK).
        uint32_t cadena;
        uint8_t inicial;
        std::size_t altura = 0;
        // A code already in the table. Right after a clear, only the roots count.
        if (codigo < siguiente && (codigo < limpiar || anterior != Ninguno)) {
            cadena = codigo;
            inicial = primero[codigo];
        } else if (codigo == siguiente && anterior != Ninguno) {
            pila[altura++] = primero[anterior];
            cadena = anterior;
            inicial = primero[anterior];
        } else {
            return false;
        }
        // Codes above fin are entries; the walk stops at a root, which is its own byte.
        while (cadena > fin) {
            pila[altura++] = sufijo[cadena];
            cadena = prefijo[cadena];
        }
        pila[altura++] = static_cast<uint8_t>(cadena);
        // Output is cut at the end of salida, so excess data is ignored.
        while (altura > 0 && escritos < salida.size())
            salida[escritos++] = pila[--altura];

        // The new entry is the previous string plus the current one's first byte. Nothing is added
        // once all 4096 codes exist, until a clear.
        if (anterior != Ninguno && siguiente < MaximoCodigos) {
            prefijo[siguiente] = static_cast<uint16_t>(anterior);
            sufijo[siguiente] = inicial;
            primero[siguiente] = primero[anterior];
            ++siguiente;
            // Example: at width 9, siguiente reaching 512 moves codes to 10 bits; width never
            // exceeds 12.
            if (siguiente == (1u << anchoCodigo) && anchoCodigo < 12)
                ++anchoCodigo;
        }
        anterior = codigo;
    }
    return true;
}

// The order in which an interlaced image stores its rows: every 8th from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1.
std::vector<int> FilasEntrelazadas(int alto)
{
    std::vector<int> filas;
    for (const auto& [desde, paso] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int fila = desde; fila < alto; fila += paso)
            filas.push_back(fila);
    return filas;
}

// ---- ICO ----

QImage LeerImagenIco(QByteArrayView datos, qsizetype inicio, qsizetype longitud)
{
    // The range is checked before slicing, in a form that cannot overflow.
    if (inicio < 0 || longitud < 0 || inicio > datos.size() || datos.size() - inicio < longitud)
        return {};
    Lector lector(datos.sliced(inicio, longitud));
    // BITMAPINFOHEADER; its height counts the colour bitmap and the mask.
    const auto tamanoCabecera = lector.U32();
    const auto ancho = lector.U32();
    const auto altoDoble = lector.U32();
    const auto planos = lector.U16();
    const auto bits = lector.U16();
    const auto compresion = lector.U32();
    // Skips the image size and both resolutions; a failure here also covers every field read
    // before it.
    if (!lector.Saltar(12))
        return {};
    const auto coloresUsados = lector.U32();
    if (!coloresUsados || *tamanoCabecera != 40 || *planos != 1 || *compresion != 0)
        return {};
    if (*bits != 1 && *bits != 4 && *bits != 8)
        return {};
    const int lado = static_cast<int>(*ancho);
    const int alto = static_cast<int>(*altoDoble / 2);
    // Each side 1 to 256. The stored height counts both bitmaps, so 64 stands for a 32-pixel-high
    // icon.
    if (*ancho < 1 || *ancho > 256 || *altoDoble % 2 != 0 || alto < 1 || alto > 256)
        return {};
    if (!lector.Saltar(4))
        return {};

    // A count of zero means the full 2^bits palette.
    const uint32_t entradas = *coloresUsados ? *coloresUsados : 1u << *bits;
    if (entradas > (1u << *bits))
        return {};
    const QByteArrayView crudos = lector.Bytes(4 * qsizetype(entradas));
    if (crudos.isEmpty())
        return {};
    // The palette always has all 2^bits entries, black beyond those stored, so every index that
    // fits in bits has an entry.
    std::vector<QRgb> paleta(std::size_t{1} << *bits, qRgb(0, 0, 0));
    for (uint32_t i = 0; i < entradas; ++i) {
        const auto byte = [&](int k) { return static_cast<uint8_t>(crudos[qsizetype(4 * i + k)]); };
        paleta[i] = qRgb(byte(2), byte(1), byte(0)); // stored blue, green, red, reserved
    }

    // Both bitmaps run bottom-up, each row padded to four bytes.
    const qsizetype filaColor = (qsizetype(lado) * *bits + 31) / 32 * 4;
    const qsizetype filaMascara = (qsizetype(lado) + 31) / 32 * 4;
    const QByteArrayView color = lector.Bytes(filaColor * alto);
    const QByteArrayView mascara = lector.Bytes(filaMascara * alto);
    if (color.isEmpty() || mascara.isEmpty())
        return {};

    QImage imagen(lado, alto, QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return {};
    for (int y = 0; y < alto; ++y) {
        // Row y of the image is stored row alto - 1 - y.
        const auto* origen = reinterpret_cast<const uint8_t*>(color.data()) + (alto - 1 - y) * filaColor;
        const auto* tapa = reinterpret_cast<const uint8_t*>(mascara.data()) + (alto - 1 - y) * filaMascara;
        auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < lado; ++x) {
            const int bit = x * *bits;
            // Pixels are packed from the most significant bit. At 4 bits, x = 1 is bit 4, shifted
            // by 8 - 4 - 4 = 0, giving the low nibble.
            const uint32_t indice = (origen[bit / 8] >> (8 - *bits - bit % 8)) & ((1u << *bits) - 1);
            const bool transparente = (tapa[x / 8] >> (7 - x % 8)) & 1;
            // Zero is a transparent pixel in premultiplied form, and palette colours are opaque,
            // so no premultiplying is needed.
            destino[x] = transparente ? qRgba(0, 0, 0, 0) : paleta[indice];
        }
    }
    return imagen;
}

} // namespace

QImage LeerGif(QByteArrayView datos)
{
    Lector lector(datos);
    const QByteArrayView firma = lector.Bytes(6);
    if (firma != QByteArrayView("GIF87a") && firma != QByteArrayView("GIF89a"))
        return {};
    const auto anchoPantalla = lector.U16();
    const auto altoPantalla = lector.U16();
    const auto campos = lector.U8();
    // Skips the background index and aspect ratio; checking this and campos also covers both
    // screen sizes.
    if (!lector.Saltar(2) || !campos)
        return {};
    std::optional<std::vector<QRgb>> tablaGlobal;
    if (*campos & 0x80) {
        tablaGlobal = LeerTabla(lector, *campos & 0x07);
        if (!tablaGlobal)
            return {};
    }

    std::optional<uint32_t> transparente;
    for (;;) {
        const auto bloque = lector.U8();
        if (!bloque)
            return {};
        if (*bloque == 0x21) {
            const auto etiqueta = lector.U8();
            // A failed label read skips LeerSubbloques and fails as a whole.
            const auto contenido = etiqueta ? LeerSubbloques(lector) : std::nullopt;
            if (!contenido)
                return {};
            // Graphic control extension: packed fields, delay, transparent colour index.
            if (*etiqueta == 0xF9 && contenido->size() >= 4 && ((*contenido)[0] & 0x01))
                transparente = (*contenido)[3];
            continue;
        }
        if (*bloque != 0x2C)
            return {}; // the trailer, or garbage, before any image
        break;
    }

    const auto izquierda = lector.U16();
    const auto arriba = lector.U16();
    const auto ancho = lector.U16();
    const auto alto = lector.U16();
    const auto camposImagen = lector.U8();
    // Only an image placed at 0,0 that covers the whole screen is read.
    if (!camposImagen || *izquierda != 0 || *arriba != 0 || *ancho != *anchoPantalla || *alto != *altoPantalla
        || *ancho == 0 || *alto == 0)
        return {};
    // A local table replaces the global one. With neither, the check below fails.
    std::optional<std::vector<QRgb>> tabla = tablaGlobal;
    if (*camposImagen & 0x80)
        tabla = LeerTabla(lector, *camposImagen & 0x07);
    const auto bitsMinimos = lector.U8();
    if (!tabla || !bitsMinimos || *bitsMinimos < 2 || *bitsMinimos > 8)
        return {};
    const auto comprimidos = LeerSubbloques(lector);
    if (!comprimidos)
        return {};
    // One index byte per pixel, in stored row order.
    std::vector<uint8_t> indices(std::size_t{*ancho} * *alto);
    if (!DescomprimirLzw(*comprimidos, *bitsMinimos, indices))
        return {};

    const int w = static_cast<int>(*ancho), h = static_cast<int>(*alto);
    QImage imagen(w, h, transparente ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (imagen.isNull())
        return {};
    std::vector<int> filas;
    if (*camposImagen & 0x40)
        filas = FilasEntrelazadas(h);
    for (int i = 0; i < h; ++i) {
        // When the interlace flag (0x40) is set, stored row i goes to image row filas[i].
        auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(filas.empty() ? i : filas[std::size_t(i)]));
        for (int x = 0; x < w; ++x) {
            const uint8_t indice = indices[std::size_t(i) * std::size_t(w) + std::size_t(x)];
            // A table can be smaller than 256 entries, so an index beyond it fails the whole
            // image.
            if (indice >= tabla->size())
                return {};
            // A transparent pixel keeps its colour, with no alpha.
            destino[x] = transparente && indice == *transparente ? (*tabla)[indice] & RGB_MASK : (*tabla)[indice];
        }
    }
    return imagen;
}

QList<QImage> LeerIco(QByteArrayView datos)
{
    Lector lector(datos);
    const auto reservado = lector.U16();
    const auto tipo = lector.U16();
    const auto cuantas = lector.U16();
    // Checking the last field read covers the two before it. Type 1 is an icon, and a file with no
    // images is rejected.
    if (!cuantas || *reservado != 0 || *tipo != 1 || *cuantas == 0)
        return {};
    QList<QImage> imagenes;
    for (uint32_t i = 0; i < *cuantas; ++i) {
        // Directory entry: width, height, colours, reserved, planes, bits; then where the image is.
        if (!lector.Saltar(8))
            return {};
        const auto longitud = lector.U32();
        const auto inicio = lector.U32();
        // Checking inicio also covers longitud.
        if (!inicio)
            return {};
        // Offsets count from the start of the file, not from the reader.
        QImage imagen = LeerImagenIco(datos, qsizetype(*inicio), qsizetype(*longitud));
        if (imagen.isNull())
            return {};
        imagenes.append(std::move(imagen));
    }
    return imagenes;
}

} // namespace imagenes
