#!/usr/bin/env python3
"""Writes the web page of the program's windows from their Qt Designer files.

Usage: generar_pagina.py SALIDA PYFTSUBSET TEXTOS ROTULOS INICIO ESPERA PRODUCTO PRINCIPAL.ui DIALOGO.ui...
Writes SALIDA/index.html and SALIDA/estilo.css (the faces, ventana.css and controles.css, then the
designs' own rules), copies the picture and the window icon that the designs name, converts the
fonts they use, cut to the characters that the designs and the engine's texts (TEXTOS,
textos_web.cpp's lines) can show, shows the buttons' captions split at their access keys as ROTULOS
(rotulos_web.cpp's lines) has them, shows the main window as its load event leaves it (INICIO,
inicio_web.cpp's lines), puts the script ESPERA (espera.js, without its blanks) into the head,
allowed by its digest, and writes the web app manifest under the product's name PRODUCTO with its
icons. The first design is the main window; the others are its modal dialogs. Everything the page
says of a window comes from its design: places, sizes, texts, colours, fonts, titles, tab order.
"""

from __future__ import annotations

import base64
import glob
import hashlib
import os
import re
import shutil
import sys
from html import escape

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "design"))

import css_ventanas  # noqa: E402
import diseno_ui  # noqa: E402
import estado_inicial  # noqa: E402
import fuentes_web  # noqa: E402
import html_ventanas  # noqa: E402
import manifiesto_web  # noqa: E402

# The desktop that the windows stand on.
ESCRITORIO = "#008080"

# The page around the windows, in CSS pixels: its margin, the windows' frame and title bars.
MARGEN = 16
MARCO = 4
BARRA = 18
BARRA_HERRAMIENTA = 15

# What the page shows once the program has ended.
TEXTO_FIN = "El test ha terminado."
TEXTO_OTRA_VEZ = "Hacer el test otra vez"

# What the page says when its engine cannot be had (not there, not WebAssembly, not allowed).
TEXTO_SIN_MOTOR = (
    "No se ha podido cargar el test: vuelva a cargar la página y, si sigue sin cargarse, "
    "ábralo con un navegador actualizado."
)
# Opened from the disk, where no browser lets the page fetch its engine: what does help.
TEXTO_SIN_SERVIDOR = (
    "Este test se abre desde un servidor web, no desde el disco: sirva su carpeta, por ejemplo con "
    "python3 -m http.server, y abra la dirección que indica."
)

# Only the page's own files: the engine is compiled WebAssembly, the one inline script is allowed
# by its digest, nothing is sent; a service worker of the site's own keeps its files for playing
# offline, and the manifest makes it installable.
def politica(guion: str) -> str:
    huella = base64.b64encode(hashlib.sha256(guion.encode("utf-8")).digest()).decode("ascii")
    return (
        f"default-src 'none'; script-src 'self' 'wasm-unsafe-eval' 'sha256-{huella}'; style-src 'self'; "
        "img-src 'self'; font-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; "
        "base-uri 'none'; form-action 'none'"
    )


def descripcion() -> str:
    """The product in one line, as its desktop entry says it: the page's description."""
    (entrada,) = glob.glob(os.path.join(AQUI, "..", "identity", "*.desktop.in"))
    with open(entrada, encoding="utf-8") as archivo:
        return next(l.partition("=")[2] for l in archivo.read().splitlines() if l.startswith("Comment="))


def mensaje_de_error(textos: dict[str, str]) -> str:
    """The box for an error that a handler left uncaught, and for an engine that cannot be loaded;
    its title and button are written in, so that it can be shown without the engine."""
    titulo = escape(textos["MensajeError-titulo"])
    aceptar = escape(textos["MensajeError-aceptar"])
    return (
        '<dialog id="MensajeError" class="ventana mensaje" role="alertdialog"'
        f' aria-labelledby="MensajeError-titulo" aria-describedby="MensajeError-texto"'
        f' data-sin-motor="{escape(TEXTO_SIN_MOTOR)}" data-sin-servidor="{escape(TEXTO_SIN_SERVIDOR)}">'
        f'<div class="barra" aria-hidden="true"><span id="MensajeError-titulo" class="titulo">{titulo}</span>'
        f"{html_ventanas.CAJA_CERRAR}</div>"
        '<div class="cliente"><p id="MensajeError-texto"></p>'
        f'<button type="button" id="MensajeError-aceptar" autofocus>{aceptar}</button></div></dialog>'
    )


def barra(v: diseno_ui.Ventana) -> int:
    return BARRA if v.modal else BARRA_HERRAMIENTA


def lugares(principal: diseno_ui.Ventana, dialogos: list[diseno_ui.Ventana]) -> str:
    """The windows' frames, and their places: the main window across the middle of the page, a
    dialog where its design puts it over the main window (their client areas as far apart as in
    the designs)."""
    # Whole pixels, so that lines and text fall on the screen's pixels.
    izquierda = f"max({MARGEN}px,round(down,50% - {(principal.cliente.ancho + 2 * MARCO) / 2:g}px,1px))"
    reglas = [
        f"body{{padding:{MARGEN}px;background:{ESCRITORIO}}}.ventana{{border-width:1px;padding:{MARCO - 1}px}}",
        f".barra{{height:{BARRA}px}}.herramienta>.barra{{height:{BARRA_HERRAMIENTA}px}}",
        f"#{principal.nombre}{{position:absolute;left:{izquierda};top:{MARGEN}px}}",
    ]
    for d in dialogos:
        x = d.cliente.x - principal.cliente.x
        y = d.cliente.y - principal.cliente.y + barra(principal) - barra(d)
        reglas.append(
            f"#{d.nombre}{{position:absolute;margin:0;left:calc({izquierda} + {x}px);top:{MARGEN + y}px}}"
        )
    return "\n".join(reglas) + "\n"


def ancho_de_pagina(principal: diseno_ui.Ventana, dialogos: list[diseno_ui.Ventana]) -> int:
    derecha = [principal.cliente.ancho + 2 * MARCO]
    derecha += [d.cliente.x - principal.cliente.x + d.cliente.ancho + 2 * MARCO for d in dialogos]
    return max(derecha) + 2 * MARGEN


def pagina(
    principal: diseno_ui.Ventana,
    dialogos: list[diseno_ui.Ventana],
    precargas,
    textos: dict[str, str],
    guion: str,
    anuncio: str,
) -> str:
    ancho = ancho_de_pagina(principal, dialogos)
    icono = os.path.basename(principal.icono)
    ventanas = html_ventanas.ventana(principal, anuncio) + "".join(html_ventanas.ventana(v) for v in dialogos)
    # The faces of the start screen, asked for at once beside the style sheet: the first paint
    # waits for nothing that is asked for later.
    caras = "".join(
        f'<link rel="preload" href="{c.archivo}" as="font" type="font/woff2" crossorigin>\n' for c in precargas
    )
    return (
        "<!DOCTYPE html>\n"
        '<html lang="es">\n<head>\n<meta charset="utf-8">\n'
        f'<meta http-equiv="Content-Security-Policy" content="{politica(guion)}">\n'
        '<meta name="referrer" content="no-referrer">\n'
        f'<meta name="description" content="{escape(descripcion())}.">\n'
        f'<meta name="viewport" content="width={ancho}">\n'
        f"<title>{escape(principal.titulo)}</title>\n"
        f'<link rel="icon" href="{icono}" type="image/x-icon" sizes="16x16">\n'
        f'<link rel="manifest" href="{manifiesto_web.ARCHIVO}">\n'
        # The presses counter first: the style sheet would hold it back until it has arrived.
        f"<script>{guion}</script>\n{caras}"
        '<link rel="stylesheet" href="estilo.css">\n'
        # The engine and the page's script come after the start screen is drawn, and attach to it.
        '<script src="motor.js" defer></script>\n<script src="principal.js" defer></script>\n'
        f'</head>\n<body bgcolor="{ESCRITORIO}">\n'
        f"{ventanas}\n"
        f'<p id="Fin" hidden>{escape(TEXTO_FIN)} <a href="">{escape(TEXTO_OTRA_VEZ)}</a></p>\n'
        '<div id="Aviso" class="solo-lector" aria-live="polite"></div>\n'
        f"{mensaje_de_error(textos)}\n"
        "</body>\n</html>\n"
    )


def sin_blancos(css: str) -> str:
    """The style sheet as it is served: without comments, and without the blanks that nothing
    needs (the ones inside values, as in calc(), stay)."""
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    css = re.sub(r"\s+", " ", css)
    css = re.sub(r" ?([{};,>]) ?", r"\1", css)
    return re.sub(r": ", ":", css).replace(";}", "}").strip() + "\n"


def estilo(ventanas: list[diseno_ui.Ventana], caras) -> str:
    comun = ""
    for hoja in ("ventana.css", "controles.css"):
        with open(os.path.join(AQUI, hoja), encoding="utf-8") as archivo:
            comun += archivo.read()
    disenos = "".join(css_ventanas.ventana(v) for v in ventanas)
    return sin_blancos(fuentes_web.reglas(caras) + comun + "\n" + lugares(ventanas[0], ventanas[1:]) + disenos)


def main() -> int:
    salida, pyftsubset, archivo_textos, archivo_rotulos, archivo_inicio, archivo_espera, producto = sys.argv[1:8]
    ventanas = [diseno_ui.leer(d) for d in sys.argv[8:]]
    with open(archivo_espera, encoding="utf-8") as archivo:
        guion = archivo.read().strip()
    html_ventanas.leer_rotulos(archivo_rotulos)
    principal, dialogos = ventanas[0], ventanas[1:]
    ocultos = estado_inicial.aplicar(principal, archivo_inicio)
    html_ventanas.ocultar(ocultos)
    textos = fuentes_web.leer_textos(archivo_textos)
    caras = fuentes_web.caras(ventanas)
    precargas = fuentes_web.del_inicio(caras, principal, ocultos)
    os.makedirs(os.path.join(salida, "fuentes"), exist_ok=True)
    with open(os.path.join(salida, "index.html"), "w", encoding="utf-8") as archivo:
        archivo.write(pagina(principal, dialogos, precargas, textos, guion, estado_inicial.anuncio(archivo_inicio)))
    with open(os.path.join(salida, "estilo.css"), "w", encoding="utf-8") as archivo:
        archivo.write(estilo(ventanas, caras))
    for ruta in diseno_ui.archivos(ventanas):
        shutil.copyfile(ruta, os.path.join(salida, os.path.basename(ruta)))
    for cara in caras:
        texto = fuentes_web.caracteres(cara, ventanas, textos)
        fuentes_web.convertir(cara, os.path.join(salida, cara.archivo), pyftsubset, texto)
    manifiesto_web.escribir(salida, producto, ESCRITORIO, principal.fondo.hex())
    return 0


if __name__ == "__main__":
    sys.exit(main())
