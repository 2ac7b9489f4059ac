#!/usr/bin/env python3
"""Writes the web page of the program's windows from their Qt Designer files.

Usage: generar_pagina.py SALIDA PYFTSUBSET TEXTOS ROTULOS INICIO ESPERA PRODUCTO PRINCIPAL.ui DIALOGO.ui...
Writes SALIDA/index.html, which carries everything its start screen is drawn with: its style (the
faces, ventana.css and controles.css, then the designs' own rules) and the script ESPERA (espera.js,
without its blanks) in its head, each allowed by its digest, and the faces of the start screen's
text and the picture inline. Converts the fonts the designs use, cut to the characters that the
designs and the engine's texts (TEXTOS, textos_web.cpp's lines) can show: the faces the start screen
does not draw with go to SALIDA/fuentes/, asked for later. Copies the window icon that the designs
name, shows the buttons' captions split at their access keys as ROTULOS (rotulos_web.cpp's lines)
has them, shows the main window as its load event leaves it (INICIO, inicio_web.cpp's lines), and
writes the web app manifest under the product's name PRODUCTO with its icons. The first design is
the main window; the others are its modal dialogs. Everything the page says of a window comes from
its design: places, sizes, texts, colours, fonts, titles, tab order.
"""

from __future__ import annotations

import base64
import glob
import hashlib
import mimetypes
import os
import shutil
import sys
import tempfile
from html import escape

import rcssmin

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

# The style of the faces that the page's script turns on (arranque.js).
ESTILO_CARAS = "Caras"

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

def huella(texto: str) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(texto.encode("utf-8")).digest()).decode("ascii") + "'"


# Only the page's own files: the engine is compiled WebAssembly, the inline script and style are
# allowed by their digests, the faces and the picture that the page carries inline are data: (the
# only place data: is allowed), nothing is sent; a service worker of the site's own keeps its files
# for playing offline, and the manifest makes it installable.
def politica(guion: str, *estilos: str) -> str:
    return (
        f"default-src 'none'; script-src 'self' 'wasm-unsafe-eval' {huella(guion)}; "
        f"style-src {' '.join(huella(e) for e in estilos)}; "
        "img-src 'self' data:; font-src 'self' data:; connect-src 'self'; worker-src 'self'; manifest-src 'self'; "
        "base-uri 'none'; form-action 'none'"
    )


def en_datos(tipo: str, contenido: bytes) -> str:
    return f"data:{tipo};base64,{base64.b64encode(contenido).decode('ascii')}"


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
    marcado: html_ventanas.Marcado,
    textos: dict[str, str],
    guion: str,
    estilo: str,
    caras_despues: str,
    anuncio: str,
) -> str:
    ancho = ancho_de_pagina(principal, dialogos)
    icono = os.path.basename(principal.icono)
    ventanas = html_ventanas.ventana(principal, marcado, anuncio) + "".join(
        html_ventanas.ventana(v, marcado) for v in dialogos
    )
    return (
        "<!DOCTYPE html>\n"
        '<html lang="es">\n<head>\n<meta charset="utf-8">\n'
        f'<meta http-equiv="Content-Security-Policy" content="{politica(guion, estilo, caras_despues)}">\n'
        '<meta name="referrer" content="no-referrer">\n'
        f'<meta name="description" content="{escape(descripcion())}.">\n'
        f'<meta name="viewport" content="width={ancho}">\n'
        f"<title>{escape(principal.titulo)}</title>\n"
        f'<link rel="icon" href="{icono}" type="image/x-icon" sizes="16x16">\n'
        f'<link rel="manifest" href="{manifiesto_web.ARCHIVO}">\n'
        # The presses counter first, then the style: the first paint waits for nothing asked for later.
        # The faces that the start screen does not draw with are in a style that applies to nothing
        # until the page's script turns it on (arranque.js): even unused, their rules held the start
        # screen back by some 20 ms in Chromium, and a player's copy of each is looked for then.
        f"<script>{guion}</script>\n<style>{estilo}</style>\n"
        f'<style id="{ESTILO_CARAS}" media="not all">{caras_despues}</style>\n'
        f'</head>\n<body bgcolor="{ESCRITORIO}">\n'
        f"{ventanas}\n"
        f'<p id="Fin" hidden>{escape(TEXTO_FIN)} <a href="">{escape(TEXTO_OTRA_VEZ)}</a></p>\n'
        '<div id="Aviso" class="solo-lector" aria-live="polite"></div>\n'
        f"{mensaje_de_error(textos)}\n"
        # No script element: the head's script (espera.js) puts in the engine and the page's script
        # once the start screen is drawn.
        "</body>\n</html>\n"
    )


def estilo(ventanas: list[diseno_ui.Ventana], caras: str) -> str:
    """The page's style, without comments and the blanks that nothing needs: the faces' rules
    `caras`, how windows and controls look, then the designs' own rules."""
    comun = ""
    for hoja in ("ventana.css", "controles.css"):
        with open(os.path.join(AQUI, hoja), encoding="utf-8") as archivo:
            comun += archivo.read()
    disenos = "".join(css_ventanas.ventana(v) for v in ventanas)
    return rcssmin.cssmin(caras + comun + "\n" + lugares(ventanas[0], ventanas[1:]) + disenos)


def caras_de_la_pagina(salida, pyftsubset, ventanas, textos, del_inicio) -> tuple[str, str]:
    """Converts every face: the start screen's go into the page as data: (the first rules this
    answers), the others into SALIDA/fuentes/ (the second rules), asked for by the page's script."""
    reglas = ""
    despues = ""
    # Rewritten whole: a face that an earlier build wrote here may be carried in the page now.
    shutil.rmtree(os.path.join(salida, "fuentes"), ignore_errors=True)
    os.makedirs(os.path.join(salida, "fuentes"))
    for cara in fuentes_web.caras(ventanas):
        texto = fuentes_web.caracteres(cara, ventanas, textos)
        if cara not in del_inicio:
            fuentes_web.convertir(cara, os.path.join(salida, cara.archivo), pyftsubset, texto)
            despues += cara.regla()
            continue
        with tempfile.TemporaryDirectory() as carpeta:
            ruta = os.path.join(carpeta, "cara.woff2")
            fuentes_web.convertir(cara, ruta, pyftsubset, texto)
            with open(ruta, "rb") as archivo:
                reglas += cara.regla(en_datos("font/woff2", archivo.read()))
    return reglas, despues


def main() -> int:
    salida, pyftsubset, archivo_textos, archivo_rotulos, archivo_inicio, archivo_espera, producto = sys.argv[1:8]
    ventanas = [diseno_ui.leer(d) for d in sys.argv[8:]]
    with open(archivo_espera, encoding="utf-8") as archivo:
        guion = archivo.read().strip()
    principal, dialogos = ventanas[0], ventanas[1:]
    rotulos = html_ventanas.leer_rotulos(archivo_rotulos)
    rotulos_inicio, ocultos, anuncio = estado_inicial.aplicar(principal, archivo_inicio)
    marcado = html_ventanas.Marcado({**rotulos, **rotulos_inicio}, ocultos)
    textos = fuentes_web.leer_textos(archivo_textos)
    inicio = fuentes_web.del_inicio(fuentes_web.caras(ventanas), principal, ocultos)
    caras, caras_despues = caras_de_la_pagina(salida, pyftsubset, ventanas, textos, inicio)
    # The pictures go inline; the windows' icons beside the page, which the tab asks for last.
    for a in diseno_ui.imagenes(ventanas):
        if a.icono:
            shutil.copyfile(a.ruta, os.path.join(salida, os.path.basename(a.ruta)))
        else:
            with open(a.ruta, "rb") as archivo:
                marcado.imagenes[a.ruta] = en_datos(mimetypes.guess_type(a.ruta)[0], archivo.read())
    # What earlier builds wrote beside the page and the page now carries: the service worker keeps
    # every file of the folder.
    for viejo in ["estilo.css"] + [os.path.basename(ruta) for ruta in marcado.imagenes]:
        if os.path.exists(os.path.join(salida, viejo)):
            os.remove(os.path.join(salida, viejo))
    with open(os.path.join(salida, "index.html"), "w", encoding="utf-8") as archivo:
        archivo.write(
            pagina(
                principal,
                dialogos,
                marcado,
                textos,
                guion,
                estilo(ventanas, caras),
                rcssmin.cssmin(caras_despues),
                anuncio,
            )
        )
    manifiesto_web.escribir(salida, producto, ESCRITORIO, principal.fondo.hex())
    return 0


if __name__ == "__main__":
    sys.exit(main())
