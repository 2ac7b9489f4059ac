#!/usr/bin/env python3
"""Draws the main window's picture (imagen.gif) and its window icon (principal.ico).

Both are small traffic lights drawn pixel by pixel. The GIF is Pillow's (python3-pil, which the
tests install). The icon's images are written here: Pillow's icon writer has no 16-colour images
and no transparency mask, and the program's icon group (identity/) needs both. The files are
committed, so that building the program needs neither; the test `dibujos` draws them again and
compares. Remade with `python3 dibujar.py`.
"""
import io
import os
import struct
import sys

from PIL import Image

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)
import diseno_ui  # noqa: E402

# The windows' background, as their design gives it, so that the picture merges with it.
_FONDO = diseno_ui.leer(os.path.join(AQUI, "principal.ui")).fondo
AZUL_OSCURO = (_FONDO.r, _FONDO.g, _FONDO.b)
NEGRO = (0x10, 0x10, 0x10)
CARCASA = (0x2A, 0x2A, 0x2E)
BORDE = (0x55, 0x55, 0x5C)
POSTE = (0x70, 0x70, 0x78)
ROJO = (0xE0, 0x20, 0x20)
AMBAR = (0xF9, 0xAB, 0x1F)
VERDE = (0x20, 0xC0, 0x40)


def mezclar(a, b, t):
    t = round(t * 12) / 12  # a few shades only: everything must fit one 256-colour table
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def semaforo(ancho, alto, fondo, poste=True):
    """Returns rows of RGB tuples (None where the background shows) for a traffic light;
    without the pole, the housing fills the height, which suits square icons."""
    px = [[fondo] * ancho for _ in range(alto)]
    cx = ancho // 2
    # Housing: a rounded box, with a lighter rim.
    if poste:
        x0, x1 = round(ancho * 0.14), round(ancho * 0.86)
        y0, y1 = round(alto * 0.03), round(alto * 0.78)
    else:
        x0, x1 = round(cx - alto * 0.25), round(cx + alto * 0.25)
        y0, y1 = 0, alto
    r = max(2, (x1 - x0) // 5)
    for y in range(y0, y1):
        for x in range(x0, x1):
            dx = max(x0 + r - x, 0, x - (x1 - 1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - 1 - r))
            d2 = dx * dx + dy * dy
            if d2 <= r * r:
                borde = d2 > (r - 1.5) ** 2 or x in (x0, x1 - 1) or y in (y0, y1 - 1)
                px[y][x] = BORDE if borde else CARCASA
    # Three lamps, lit from the top left.
    radio = min((x1 - x0) * 0.34, (y1 - y0) / 6 * 0.9)
    for i, color in enumerate((ROJO, AMBAR, VERDE)):
        cy = y0 + (y1 - y0) * (2 * i + 1) / 6
        for y in range(alto):
            for x in range(ancho):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if d <= radio:
                    luz = ((x + 0.5 - (cx - radio / 3)) ** 2 + (y + 0.5 - (cy - radio / 3)) ** 2) ** 0.5 / radio
                    px[y][x] = mezclar(mezclar(color, (255, 255, 255), 0.45), color, min(1.0, luz * 1.3))
                    if d > radio - 1:
                        px[y][x] = mezclar(color, NEGRO, 0.6)
    if not poste:
        return px
    # Pole and base.
    ancho_poste = max(2, ancho // 8)
    for y in range(y1, alto - max(1, alto // 40)):
        for x in range(cx - ancho_poste // 2, cx - ancho_poste // 2 + ancho_poste):
            px[y][x] = POSTE
    for y in range(alto - max(1, alto // 40), alto):
        for x in range(round(ancho * 0.3), round(ancho * 0.7)):
            px[y][x] = BORDE
    return px


def paleta_de(filas, tamano):
    colores = []
    for fila in filas:
        for c in fila:
            if c is not None and c not in colores:
                colores.append(c)
    if len(colores) > tamano:
        raise SystemExit(f"{len(colores)} colours do not fit a palette of {tamano}")
    return colores + [(0, 0, 0)] * (tamano - len(colores))


def imagen_gif(filas):
    """The picture as GIF89a bytes: a global table of 256 colours, one image, not interlaced, no
    transparent colour (Pillow writes the 89a header only when told)."""
    alto, ancho = len(filas), len(filas[0])
    paleta = paleta_de(filas, 256)
    imagen = Image.new("P", (ancho, alto))
    imagen.putpalette(bytes(v for c in paleta for v in c))
    imagen.putdata([paleta.index(c) for fila in filas for c in fila])
    imagen.info["version"] = b"89a"
    salida = io.BytesIO()
    imagen.save(salida, "GIF", interlace=False, optimize=False)
    return salida.getvalue()


def imagen_ico(filas, bits):
    """One icon image: BITMAPINFOHEADER, palette, bottom-up XOR bitmap and AND mask."""
    alto, ancho = len(filas), len(filas[0])
    colores = 1 << bits
    paleta = paleta_de(filas, colores)
    bytes_fila = ((ancho * bits + 31) // 32) * 4
    bytes_mascara = ((ancho + 31) // 32) * 4
    xor, mascara = bytearray(), bytearray()
    for fila in reversed(filas):
        valores = [paleta.index(c) if c is not None else 0 for c in fila]
        linea, acumulado, nbits = bytearray(), 0, 0
        for v in valores:
            acumulado = (acumulado << bits) | v
            nbits += bits
            if nbits == 8:
                linea.append(acumulado)
                acumulado, nbits = 0, 0
        if nbits:
            linea.append(acumulado << (8 - nbits))
        xor += linea + bytes(bytes_fila - len(linea))
        bits_mascara = 0
        linea = bytearray()
        for x, c in enumerate(fila):
            bits_mascara = (bits_mascara << 1) | (1 if c is None else 0)
            if x % 8 == 7:
                linea.append(bits_mascara)
                bits_mascara = 0
        if ancho % 8:
            linea.append(bits_mascara << (8 - ancho % 8))
        mascara += linea + bytes(bytes_mascara - len(linea))
    cabecera = struct.pack("<IiiHHIIiiII", 40, ancho, alto * 2, 1, bits, 0, len(xor) + len(mascara), 0, 0, 0, 0)
    tabla = bytes(v for r, g, b in paleta for v in (b, g, r, 0))
    return cabecera + tabla + bytes(xor) + bytes(mascara)


def icono(imagenes):
    """An .ico file's bytes; imagenes: list of (rows, bits per pixel)."""
    datos = [imagen_ico(filas, bits) for filas, bits in imagenes]
    salida = bytearray(struct.pack("<HHH", 0, 1, len(datos)))
    posicion = 6 + 16 * len(datos)
    for (filas, bits), d in zip(imagenes, datos):
        alto, ancho = len(filas), len(filas[0])
        colores = (1 << bits) if bits < 8 else 0
        salida += struct.pack("<BBBBHHII", ancho % 256, alto % 256, colores, 0, 1, bits, len(d), posicion)
        posicion += len(d)
    for d in datos:
        salida += d
    return bytes(salida)


def dibujos():
    """Each file's name in design/ and its bytes."""
    return {
        "imagen.gif": imagen_gif(semaforo(69, 150, AZUL_OSCURO)),
        "principal.ico": icono([(semaforo(16, 16, None, poste=False), 8)]),
    }


def escribir(carpeta, archivos):
    for nombre, datos in archivos.items():
        with open(os.path.join(carpeta, nombre), "wb") as f:
            f.write(datos)


if __name__ == "__main__":
    escribir(AQUI, dibujos())
