"""The start screen written into the page: what the main window's load event leaves (inicio_web.cpp
writes it down at build time), applied to the window's design before its HTML is written."""

from __future__ import annotations

import diseno_ui
import html_ventanas


def aplicar(ventana: diseno_ui.Ventana, ruta: str) -> tuple[dict[str, html_ventanas.Rotulo], set[str], str]:
    """Puts the load event's texts into the window's controls; answers the captions it set, the
    names of the controls it hid, and what the program says of the start screen, which the page is
    served saying."""
    rotulos: dict[str, html_ventanas.Rotulo] = {}
    ocultos: set[str] = set()
    anuncio = ""
    with open(ruta, encoding="utf-8") as archivo:
        for linea in archivo.read().splitlines():
            operacion, nombre, *resto = linea.split("\t")
            if operacion == "anuncio":
                anuncio = nombre
                continue
            control = ventana.control(nombre)
            if operacion == "texto":
                control.texto = resto[0]
            elif operacion == "rotulo":
                rotulos[nombre] = html_ventanas.rotulo(*resto)
            elif operacion == "visible":
                if resto[0] == "1":
                    ocultos.discard(nombre)
                else:
                    ocultos.add(nombre)
            else:
                raise ValueError(f"operación desconocida: {linea}")
    return rotulos, ocultos, anuncio
