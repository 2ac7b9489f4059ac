"""The fonts that the page carries: one face for each family and weight the designs ask for.

A family the designs name is used from the player's own fonts when they have it (its full and
PostScript names), and otherwise from a free font of the same shape shipped by Debian, cut down
to the characters that the controls drawn in that face can show and converted to WOFF2 at build
time. The texts are fixed: the designs' own, and every text the engine puts into a control
(textos_web.cpp writes them down).
"""

from __future__ import annotations

import dataclasses
import subprocess
from typing import Optional

import diseno_ui

# A design's family -> (its faces' own names by weight, Debian's file by weight).
_FAMILIAS = {
    "Comic Sans MS": (
        {False: ("Comic Sans MS", "ComicSansMS"), True: ("Comic Sans MS Bold", "ComicSansMS-Bold")},
        {
            False: "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
            True: "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
        },
    ),
    "Arial": (
        {False: ("Arial", "ArialMT"), True: ("Arial Bold", "Arial-BoldMT")},
        {
            False: "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
            True: "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
        },
    ),
}


@dataclasses.dataclass(frozen=True)
class Cara:
    familia: str
    negrita: bool
    locales: tuple[str, ...]  # the names the player's own copy goes by
    origen: str  # Debian's file
    archivo: str  # the page's file, relative to the page

    def regla(self, datos: Optional[str] = None) -> str:
        """The face in the style sheet, from its file or from `datos` (a data: URL, the face carried
        in the page). Blocked, never swapped: text in a face still on its way is not drawn in
        another one first."""
        fuentes = [f'local("{nombre}")' for nombre in self.locales]
        fuentes.append(f'url({datos or self.archivo}) format("woff2")')
        return (
            f'@font-face{{font-family:"{self.familia}";font-weight:{700 if self.negrita else 400};'
            f"font-display:block;src:{','.join(fuentes)}}}\n"
        )


def del_inicio(caras_: list[Cara], ventana: diseno_ui.Ventana, ocultos: set[str]) -> list[Cara]:
    """The faces that the start screen draws text in: the page carries these."""
    usadas = {
        (c.fuente.familia, c.fuente.negrita)
        for c in ventana.controles
        if c.nombre not in ocultos and c.contenedor not in ocultos and c.texto
    }
    return [c for c in caras_ if (c.familia, c.negrita) in usadas]


def leer_textos(ruta: str) -> dict[str, str]:
    """The engine's texts (textos_web.cpp's lines), by control."""
    textos: dict[str, str] = {}
    with open(ruta, encoding="utf-8") as archivo:
        for linea in archivo.read().splitlines():
            control, _, texto = linea.partition("\t")
            textos[control] = textos.get(control, "") + texto
    return textos


def caracteres(cara: Cara, ventanas: list[diseno_ui.Ventana], textos: dict[str, str]) -> str:
    """Every character that a control drawn in this face can show, the blank always among them. A
    button's caption is taken as the caption rule shows it, from `textos` (textos_web.cpp)."""
    juntos = {" "}
    for ventana in ventanas:
        for control in ventana.controles:
            if (control.fuente.familia, control.fuente.negrita) == (cara.familia, cara.negrita):
                if control.clase is not diseno_ui.Clase.BOTON:
                    juntos.update(control.texto)
                juntos.update(textos.get(control.nombre, ""))
    return "".join(sorted(juntos))


def caras(ventanas: list[diseno_ui.Ventana]) -> list[Cara]:
    """The faces that the windows' controls use, in a stable order."""
    usadas = set()
    for ventana in ventanas:
        for control in ventana.controles:
            if control.fuente.familia:
                usadas.add((control.fuente.familia, control.fuente.negrita))
    resultado = []
    for familia, negrita in sorted(usadas):
        if familia not in _FAMILIAS:
            raise ValueError(f"no hay ninguna fuente libre para {familia}")
        locales, origenes = _FAMILIAS[familia]
        nombre = origenes[negrita].rsplit("/", 1)[1].rsplit(".", 1)[0]
        resultado.append(Cara(familia, negrita, locales[negrita], origenes[negrita], f"fuentes/{nombre}.woff2"))
    return resultado


def convertir(cara: Cara, destino: str, pyftsubset: str, texto: str) -> None:
    """Writes the face's web font, with the characters of `texto`, to `destino`."""
    subprocess.run(
        [
            pyftsubset,
            cara.origen,
            f"--text={texto}",
            "--flavor=woff2",
            f"--output-file={destino}",
            # What a browser does not read.
            "--no-glyph-names",
            "--name-IDs=1,2,3,4,6",
            "--drop-tables+=FFTM",
            # Hinting goes unused where browsers render text; CFF compresses better flat.
            "--no-hinting",
            "--desubroutinize",
        ],
        check=True,
    )
