#!/usr/bin/env python3
"""Writes the site's service worker: trabajador.js with this build's files and their digests in
front, under a cache name made of the version and a digest of them all, so that every build that
changes a file has a cache of its own.

Usage: generar_trabajador.py SITIO VERSION PLANTILLA SALIDA
Keeps every file of SITIO that a visit loads: not the manifest and its icons, which the browser
fetches when it installs the page, nor the worker itself.
"""

from __future__ import annotations

import hashlib
import json
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)

import manifiesto_web  # noqa: E402

PREFIJO = "zumbalandia-"
FUERA = {manifiesto_web.ARCHIVO, "trabajador.js"} | {manifiesto_web.icono(lado) for lado in manifiesto_web.LADOS}


def archivos(sitio: str) -> dict[str, str]:
    resultado = {}
    for carpeta, _, nombres in os.walk(sitio):
        for nombre in nombres:
            ruta = os.path.relpath(os.path.join(carpeta, nombre), sitio).replace(os.sep, "/")
            if ruta in FUERA:
                continue
            with open(os.path.join(carpeta, nombre), "rb") as archivo:
                resumen = hashlib.sha256(archivo.read()).hexdigest()
            resultado["./" if ruta == "index.html" else ruta] = resumen
    return dict(sorted(resultado.items()))


def main() -> int:
    sitio, version, plantilla, salida = sys.argv[1:5]
    lista = archivos(sitio)
    todo = hashlib.sha256(json.dumps(lista).encode()).hexdigest()[:16]
    with open(plantilla, encoding="utf-8") as archivo:
        codigo = archivo.read()
    cabecera = (
        f"const PREFIJO = '{PREFIJO}';\n"
        f"const CACHE = PREFIJO + '{version}-{todo}';\n"
        f"const ARCHIVOS = {json.dumps(lista, indent=1)};\n"
    )
    # After the strict mode's directive, which must come first.
    directiva = "'use strict';\n"
    antes, _, despues = codigo.partition(directiva)
    with open(salida, "w", encoding="utf-8") as archivo:
        archivo.write(antes + directiva + cabecera + despues)
    return 0


if __name__ == "__main__":
    sys.exit(main())
