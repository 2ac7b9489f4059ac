"""Turns a design's GIF picture into a Windows bitmap file at build time, so that the program loads
it with the system's plain bitmap call and decodes nothing when it starts. The GIF stays the one
source; the bitmap holds exactly its first image's pixels, 24 bits a pixel, bottom-up.
"""

from __future__ import annotations

import struct


def _bloques(datos: bytes, p: int) -> tuple[bytes, int]:
    """The data sub-blocks from p to their terminator, joined; and the place after it."""
    salida = bytearray()
    while datos[p]:
        salida += datos[p + 1 : p + 1 + datos[p]]
        p += 1 + datos[p]
    return bytes(salida), p + 1


def _lzw(datos: bytes, bits_minimos: int, cuantos: int) -> list[int]:
    """GIF's variable-width LZW back into colour indices."""
    limpiar, fin = 1 << bits_minimos, (1 << bits_minimos) + 1
    tabla: list[tuple[int, ...]] = []
    ancho = bits_minimos + 1
    anterior: tuple[int, ...] | None = None
    indices: list[int] = []
    acumulado = nbits = 0
    for byte in datos:
        acumulado |= byte << nbits
        nbits += 8
        while nbits >= ancho:
            codigo = acumulado & ((1 << ancho) - 1)
            acumulado >>= ancho
            nbits -= ancho
            if codigo == limpiar:
                tabla = [(i,) for i in range(limpiar)] + [(), ()]
                ancho, anterior = bits_minimos + 1, None
                continue
            if codigo == fin:
                return indices[:cuantos]
            if anterior is None:
                entrada = tabla[codigo]
            else:
                entrada = tabla[codigo] if codigo < len(tabla) else anterior + anterior[:1]
                if len(tabla) < 4096:
                    tabla.append(anterior + entrada[:1])
                    if len(tabla) == (1 << ancho) and ancho < 12:
                        ancho += 1
            indices += entrada
            anterior = entrada
    return indices[:cuantos]


def leer_gif(datos: bytes) -> tuple[int, int, list[tuple[int, int, int]]]:
    """Width, height and the pixels (rows top to bottom) of a GIF's first image."""
    if datos[:6] not in (b"GIF87a", b"GIF89a"):
        raise ValueError("no es un GIF")
    _, _, campos = struct.unpack_from("<HHB", datos, 6)
    p = 13
    paleta = []
    if campos & 0x80:
        n = 2 << (campos & 7)
        paleta = [tuple(datos[p + 3 * i : p + 3 * i + 3]) for i in range(n)]
        p += 3 * n
    while True:
        marca = datos[p]
        if marca == 0x21:  # an extension: a transparent colour would have no place in a bitmap
            if datos[p + 1] == 0xF9 and datos[p + 3] & 1:
                raise ValueError("el GIF tiene un color transparente")
            _, p = _bloques(datos, p + 2)
        elif marca == 0x2C:
            break
        else:
            raise ValueError("GIF sin imagen")
    x, y, ancho, alto, campos = struct.unpack_from("<HHHHB", datos, p + 1)
    p += 10
    if campos & 0x80:
        n = 2 << (campos & 7)
        paleta = [tuple(datos[p + 3 * i : p + 3 * i + 3]) for i in range(n)]
        p += 3 * n
    bits_minimos = datos[p]
    comprimidos, _ = _bloques(datos, p + 1)
    indices = _lzw(comprimidos, bits_minimos, ancho * alto)
    if len(indices) < ancho * alto:
        raise ValueError("GIF truncado")
    filas = [indices[f * ancho : (f + 1) * ancho] for f in range(alto)]
    if campos & 0x40:  # interlaced: rows in four passes
        orden = [f for inicio, paso in ((0, 8), (4, 8), (2, 4), (1, 2)) for f in range(inicio, alto, paso)]
        colocadas = [[]] * alto
        for fila, destino in zip(filas, orden):
            colocadas[destino] = fila
        filas = colocadas
    return ancho, alto, [paleta[i] for fila in filas for i in fila]


def bmp(ancho: int, alto: int, pixeles: list[tuple[int, int, int]]) -> bytes:
    """A 24-bit bottom-up Windows bitmap file, rows padded to four bytes, no resolution."""
    relleno = (-3 * ancho) % 4
    filas = bytearray()
    for f in reversed(range(alto)):
        for r, g, b in pixeles[f * ancho : (f + 1) * ancho]:
            filas += bytes((b, g, r))
        filas += bytes(relleno)
    cabecera = struct.pack("<IiiHHIIiiII", 40, ancho, alto, 1, 24, 0, len(filas), 0, 0, 0, 0)
    archivo = struct.pack("<2sIHHI", b"BM", 14 + len(cabecera) + len(filas), 0, 0, 14 + len(cabecera))
    return archivo + cabecera + bytes(filas)


def gif_a_bmp(datos: bytes) -> bytes:
    return bmp(*leer_gif(datos))
