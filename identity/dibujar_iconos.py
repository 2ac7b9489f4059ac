#!/usr/bin/env python3
"""Draws the program's icons from the same traffic light as the main window's picture:

- ridevavezuruvov.ico, the icon group of the Windows executable: 32x32 in 2 colours, 32x32 and
  16x16 in 16 colours, each with its transparency mask;
- es.zumbalandia.ridevavezuruvov-NN.png and .svg, the desktop's hicolor icons;
- the web edition's icons (icono_web), which its build draws.

The PNGs are Pillow's (python3-pil). The files beside this one are committed; the test `dibujos`
draws them again and compares. Remade with `python3 dibujar_iconos.py`.
"""
import io
import os
import sys

from PIL import Image

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "design"))
from dibujar import AMBAR, BORDE, CARCASA, ROJO, VERDE, escribir, icono, semaforo  # noqa: E402

ID = "es.zumbalandia.ridevavezuruvov"

# The 16 colours of the standard palette, and the two of a monochrome icon.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]
MONOCROMO = [(0, 0, 0), (255, 255, 255)]


def reducir(filas, paleta):
    """Each pixel to the nearest colour of the palette; transparent ones stay transparent."""
    def cercano(c):
        return min(paleta, key=lambda p: sum((a - b) ** 2 for a, b in zip(c, p)))
    return [[None if c is None else cercano(c) for c in fila] for fila in filas]


def monocromo(filas):
    """Black housing with white lamps: in two colours, brightness is all there is."""
    def brillo(c):
        return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
    return [[None if c is None else (MONOCROMO[1] if brillo(c) > 100 else MONOCROMO[0]) for c in fila]
            for fila in filas]


def png(filas):
    """A PNG's bytes: 8-bit RGBA, transparent where the rows hold None."""
    alto, ancho = len(filas), len(filas[0])
    imagen = Image.new("RGBA", (ancho, alto))
    imagen.putdata([(0, 0, 0, 0) if c is None else (*c, 255) for fila in filas for c in fila])
    salida = io.BytesIO()
    imagen.save(salida, "PNG", compress_level=9)
    return salida.getvalue()


def escribir_png(ruta, filas):
    with open(ruta, "wb") as f:
        f.write(png(filas))


def icono_web(lado, fondo):
    """A square icon on an opaque background, for the page installed as a program: the traffic
    light with a margin of a tenth all round."""
    margen = lado // 10
    dentro = semaforo(lado - 2 * margen, lado - 2 * margen, fondo, poste=False)
    filas = [[fondo] * lado for _ in range(lado)]
    for y, fila in enumerate(dentro):
        filas[y + margen][margen:lado - margen] = fila
    return filas


def hex_(c):
    return "#%02x%02x%02x" % c


def svg():
    lamparas = "".join(
        f'  <radialGradient id="l{i}" cx="0.35" cy="0.35" r="0.75">'
        f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.6"/>'
        f'<stop offset="0.45" stop-color="{hex_(c)}"/><stop offset="1" stop-color="{hex_(c)}"/></radialGradient>\n'
        for i, c in enumerate((ROJO, AMBAR, VERDE)))
    circulos = "".join(
        f'  <circle cx="64" cy="{24 + 40 * i}" r="16" fill="url(#l{i})" stroke="#000000" stroke-opacity="0.5"/>\n'
        for i in range(3))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
        f"<defs>\n{lamparas}</defs>\n"
        f'  <rect x="32" y="0.5" width="64" height="127" rx="13" fill="{hex_(CARCASA)}" stroke="{hex_(BORDE)}"/>\n'
        f"{circulos}</svg>\n").encode()


def dibujos():
    """Each file's name in identity/ and its bytes."""
    grande, pequeno = semaforo(32, 32, None, poste=False), semaforo(16, 16, None, poste=False)
    archivos = {"ridevavezuruvov.ico": icono([(monocromo(grande), 1), (reducir(grande, VGA), 4),
                                               (reducir(pequeno, VGA), 4)])}
    for lado in (16, 32, 48, 256):
        archivos[f"{ID}-{lado}.png"] = png(semaforo(lado, lado, None, poste=False))
    archivos[f"{ID}.svg"] = svg()
    return archivos


if __name__ == "__main__":
    escribir(AQUI, dibujos())
