"""What makes the page an installable program: its web app manifest and the icons it names, drawn
by the identity's own icon script."""

from __future__ import annotations

import json
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "identity"))

import dibujar_iconos  # noqa: E402

ARCHIVO = "manifiesto.webmanifest"
LADOS = (192, 512)


def icono(lado: int) -> str:
    return f"icono-{lado}.png"


def manifiesto(producto: str, fondo: str, tema: str) -> str:
    """The page opened as a program of its own: in Spanish, from the site's own folder."""
    datos = {
        "name": producto,
        "short_name": producto,
        "lang": "es",
        "dir": "ltr",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": fondo,
        "theme_color": tema,
        "icons": [{"src": icono(lado), "sizes": f"{lado}x{lado}", "type": "image/png"} for lado in LADOS],
    }
    return json.dumps(datos, ensure_ascii=False, indent=1) + "\n"


def escribir(salida: str, producto: str, fondo: str, tema: str) -> None:
    with open(os.path.join(salida, ARCHIVO), "w", encoding="utf-8") as archivo:
        archivo.write(manifiesto(producto, fondo, tema))
    # The traffic light on the window's dark blue, which shows wherever the icon is put.
    rgb = tuple(int(tema[i : i + 2], 16) for i in (1, 3, 5))
    for lado in LADOS:
        dibujar_iconos.escribir_png(os.path.join(salida, icono(lado)), dibujar_iconos.icono_web(lado, rgb))
