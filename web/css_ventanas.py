"""The CSS of a window's design: each control's place, size, colours and font, by its id.
How windows and each kind of control look is ventana.css and controles.css; here is only what the design says."""

from __future__ import annotations

from typing import Optional

import diseno_ui
from diseno_ui import Clase

# Where a design's family cannot be had (not the player's, and the page's copy not loaded): a font
# of the same shape by name, the same in every engine that has it, then the generic family.
_GENERICAS = {"Comic Sans MS": '"Comic Neue",cursive', "Arial": '"Liberation Sans",Arimo,sans-serif'}

# The toolkit's default dialog font, for the frames' captions: the classic dialog font's size in
# a sans-serif named, since each engine's own sans-serif differs. Not the system-font keywords
# (message-box...): some browsers resolve them to a family the page carries under a design's name
# ("Arial") in another weight.
FUENTE_DIALOGO = '400 8pt "Liberation Sans",Arimo,sans-serif'


def color(c: diseno_ui.Color) -> Optional[str]:
    if c.tipo == "fijo":
        return c.hex()
    if c.tipo == "resaltado":
        # The system's colour as the page's script has made it readable on the control's
        # background (the program's contrast rule); the raw colour until the script has run.
        return "var(--resaltado,HighlightText)"
    return None  # the browser's own for that kind of control


def fuente(f: diseno_ui.Fuente) -> str:
    if not f.familia:
        return FUENTE_DIALOGO
    puntos = f"{f.puntos:g}pt"
    generica = _GENERICAS.get(f.familia, "sans-serif")
    return f'{700 if f.negrita else 400} {puntos} "{f.familia}",{generica}'


def _regla(selector: str, propiedades: dict[str, Optional[str]]) -> str:
    cuerpo = ";".join(f"{k}:{v}" for k, v in propiedades.items() if v is not None)
    return f"{selector}{{{cuerpo}}}"


def ventana(v: diseno_ui.Ventana) -> str:
    reglas = [
        _regla(
            f"#{v.nombre}>.cliente",
            {"width": f"{v.cliente.ancho}px", "height": f"{v.cliente.alto}px", "background-color": color(v.fondo)},
        )
    ]
    for c in v.documento:
        propiedades = {
            "left": f"{c.lugar.x}px",
            "top": f"{c.lugar.y}px",
            "width": f"{c.lugar.ancho}px",
            "height": f"{c.lugar.alto}px",
            "color": color(c.color_texto),
            "background-color": color(c.fondo),
        }
        if c.clase is not Clase.IMAGEN and (c.fuente.familia or c.clase is Clase.MARCO):
            propiedades["font"] = fuente(c.fuente)
        reglas.append(_regla(f"#{c.nombre}", propiedades))
    return "\n".join(reglas) + "\n"
