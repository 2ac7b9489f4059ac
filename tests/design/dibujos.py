"""The committed pictures and icons (design/, identity/) drawn again by their scripts and compared
byte for byte: a change to the drawing, the design's colours or the library that encodes them
shows here, with how many pixels of which image moved."""

import io
import os
import sys
import unittest

from PIL import Image

RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(RAIZ, "design"))
sys.path.insert(0, os.path.join(RAIZ, "identity"))
import dibujar  # noqa: E402
import dibujar_iconos  # noqa: E402


def imagenes(datos):
    """Every image in a picture file, as RGBA pixels; an icon's each of its images."""
    imagen = Image.open(io.BytesIO(datos))
    if imagen.format == "ICO":
        return [imagen.ico.frame(i).convert("RGBA") for i in range(len(imagen.ico.entry))]
    return [imagen.convert("RGBA")]


def pixeles_distintos(a, b):
    if a.size != b.size:
        return f"{a.size} y {b.size}"
    return sum(p != q for p, q in zip(a.getdata(), b.getdata()))


class Dibujos(unittest.TestCase):
    def test_iguales_a_lo_que_dibujan_sus_guiones(self):
        for carpeta, guion in (("design", dibujar), ("identity", dibujar_iconos)):
            for nombre, dibujado in guion.dibujos().items():
                with self.subTest(archivo=f"{carpeta}/{nombre}"):
                    with open(os.path.join(RAIZ, carpeta, nombre), "rb") as f:
                        guardado = f.read()
                    if guardado == dibujado:
                        continue
                    detalle = ""
                    if not nombre.endswith(".svg"):
                        a, b = imagenes(guardado), imagenes(dibujado)
                        detalle = f"; imágenes {len(a)} y {len(b)}, píxeles distintos " + ", ".join(
                            str(pixeles_distintos(x, y)) for x, y in zip(a, b))
                    self.fail(f"no es lo que dibuja {guion.__name__}.py{detalle}: "
                              f"rehacer con python3 {carpeta}/{guion.__name__}.py")


if __name__ == "__main__":
    unittest.main()
