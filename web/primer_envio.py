#!/usr/bin/env python3
"""What a first visit needs before it can draw the start screen, as a host serves it: the page, and
what its head and its shown picture ask for (style sheet, preloaded faces, picture), the text files
compressed as a host compresses them. Against the first round trip of a new connection, about
14 KB (ten TCP segments).

Usage: primer_envio.py SITIO SALIDA
Prints the figure and writes it to SALIDA: the total in bytes on the first line, then one line per
file, "bytes<TAB>path".
"""

from __future__ import annotations

import gzip
import os
import re
import sys

PRIMERA_IDA = 14 * 1024
# What a host compresses: the rest is compressed in its own format already.
COMPRIMIDOS = (".html", ".css", ".js")


def servido(ruta: str) -> int:
    with open(ruta, "rb") as archivo:
        datos = archivo.read()
    return len(gzip.compress(datos, 9)) if ruta.endswith(COMPRIMIDOS) else len(datos)


def del_inicio(pagina: str) -> list[str]:
    """The files that the page's start screen draws with, as the page names them."""
    cabeza = pagina.split("</head>", 1)[0]
    archivos = re.findall(r'<link rel="(?:stylesheet|preload)" href="([^"]+)"', cabeza)
    archivos += re.findall(r'<img [^>]*src="([^"]+)"(?![^>]*\shidden)[^>]*>', pagina)
    return archivos


def main() -> int:
    sitio, salida = sys.argv[1:3]
    with open(os.path.join(sitio, "index.html"), encoding="utf-8") as archivo:
        pagina = archivo.read()
    filas = [("index.html", servido(os.path.join(sitio, "index.html")))]
    filas += [(a, servido(os.path.join(sitio, a))) for a in del_inicio(pagina)]
    total = sum(b for _, b in filas)
    with open(salida, "w", encoding="utf-8") as archivo:
        archivo.write(f"{total}\n" + "".join(f"{b}\t{a}\n" for a, b in filas))
    estado = "dentro de" if total <= PRIMERA_IDA else "más que"
    print(f"La pantalla inicial pide {total} bytes servidos, {estado} los {PRIMERA_IDA} de la primera ida.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
