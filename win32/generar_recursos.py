#!/usr/bin/env python3
"""Writes the resource lines of the files that the windows' designs name, named after the window or
the control that shows them (the name the program looks them up by): each window's own icon as raw
data (RCDATA), which the program turns into an icon itself, so that the executable's one icon group
is the program's; each picture as a bitmap (BITMAP) made here from its GIF by Pillow, beside the
script, so that the program loads it with the system's plain bitmap call and decodes nothing when it
starts. The GIF stays the one source.

Usage: generar_recursos.py SALIDA.rc DISENO.ui...
"""

import io
import os
import sys

from PIL import Image

# Nothing of the build's is written into the sources: no bytecode caches beside the modules.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "design"))

import diseno_ui  # noqa: E402


def ruta(archivo: str) -> str:
    """A resource script's string: forward slashes, quotes doubled."""
    return '"' + archivo.replace("\\", "/").replace('"', '""') + '"'


def mapa_de_bits(gif: str) -> bytes:
    """The GIF's first image as a 24-bit bottom-up Windows bitmap file."""
    with Image.open(gif) as imagen:
        # A transparent colour would have no place in a bitmap.
        if "transparency" in imagen.info:
            raise SystemExit(f"{gif}: el GIF tiene un color transparente")
        salida = io.BytesIO()
        imagen.convert("RGB").save(salida, "BMP")
    return salida.getvalue()


def escribir_bytes_si_cambian(destino: str, datos: bytes) -> None:
    """Leaves an unchanged file alone, so that nothing is compiled again for it."""
    if os.path.exists(destino):
        with open(destino, "rb") as f:
            if f.read() == datos:
                return
    with open(destino, "wb") as f:
        f.write(datos)


def main() -> int:
    salida, disenos = sys.argv[1], sys.argv[2:]
    carpeta = os.path.dirname(os.path.abspath(salida))
    lineas = []
    for a in diseno_ui.imagenes([diseno_ui.leer(d) for d in disenos]):
        # Resource names are kept in capitals; Windows looks a name up in capitals too.
        nombre = a.nombre.upper()
        if a.icono:
            lineas.append(f"{nombre} RCDATA {ruta(a.ruta)}")
            continue
        destino = os.path.join(carpeta, a.nombre.lower() + ".bmp")
        escribir_bytes_si_cambian(destino, mapa_de_bits(a.ruta))
        lineas.append(f"{nombre} BITMAP {ruta(destino)}")
    nombres = ", ".join(os.path.basename(d) for d in disenos)
    texto = (
        f"// Generated at build time from {nombres} by generar_recursos.py: change the designs, not this.\n"
        + "\n".join(lineas)
        + "\n"
    )
    diseno_ui.escribir_si_cambia(salida, texto)
    return 0


if __name__ == "__main__":
    sys.exit(main())
