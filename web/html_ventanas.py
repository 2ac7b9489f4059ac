"""The HTML of a window from its design: controls in the order they are created, each with the
design's name as its id, so the page's script finds the control an operation names."""

from __future__ import annotations

import dataclasses
from html import escape
from typing import Optional

import diseno_ui
from diseno_ui import Clase

# The close box of a title bar: the pointer's and touch's way to close; the keyboard has its own.
CAJA_CERRAR = '<button type="button" class="cerrar" tabindex="-1" aria-label="Cerrar"></button>'

ENFOCABLES = (Clase.BOTON, Clase.OPCION)


Rotulo = tuple[str, Optional[str], str]


@dataclasses.dataclass
class Marcado:
    """What the page's markup takes besides the designs: each button's caption split at its access
    key, ("", "E", "mpezar") for "&Empezar", as the product's caption rule (design/leyenda.*) splits
    it (rotulos_web.cpp writes them at build time, the start screen's own come from its load event);
    the controls that the page is served with hidden (estado_inicial.py); and the source of each
    picture, by the design's path (the page carries them inline)."""

    rotulos: dict[str, Rotulo] = dataclasses.field(default_factory=dict)
    ocultos: set[str] = dataclasses.field(default_factory=set)
    imagenes: dict[str, str] = dataclasses.field(default_factory=dict)


def rotulo(antes: str, tecla: str, despues: str) -> Rotulo:
    return (antes, tecla or None, despues)


def leer_rotulos(ruta: str) -> dict[str, Rotulo]:
    """Reads rotulos_web.cpp's lines: Control, before, key (empty: none), after."""
    rotulos = {}
    with open(ruta, encoding="utf-8") as archivo:
        for linea in archivo.read().splitlines():
            control, *partes = linea.split("\t")
            rotulos[control] = rotulo(*partes)
    return rotulos


def _atributos(pares: dict[str, Optional[str]]) -> str:
    return "".join(f' {k}="{escape(v)}"' if v != "" else f" {k}" for k, v in pares.items() if v is not None)


def _en_tab(ventana: diseno_ui.Ventana) -> list[str]:
    """The controls that take the focus, in the window's tab order (the model's own order)."""
    return [c.nombre for c in ventana.controles if c.clase in ENFOCABLES and c.indice_tab is not None]


def _papel_del_marco(hijos: list[diseno_ui.Control]) -> str:
    """What a frame is to a screen reader beyond a group named by its legend: a frame that holds
    nothing to read (the picture's) is left out."""
    if hijos and all(c.clase is Clase.IMAGEN for c in hijos):
        return ' aria-hidden="true"'
    return ""


def _en_barra(hijos: list[diseno_ui.Control], html: str, m: Marcado) -> str:
    """A frame of options inside a toolbar: the one kind of container that puts a screen reader in
    focus mode (Orca's web script) while its controls stay radio buttons to the player, so that
    the arrows choose an answer instead of moving the reader's cursor. The page's script hides the
    toolbar while it shows no option."""
    if not any(c.clase is Clase.OPCION for c in hijos):
        return html
    vacio = ' aria-hidden="true"' if all(c.nombre in m.ocultos for c in hijos if c.clase is Clase.OPCION) else ""
    return f'<div class="opciones" role="toolbar" aria-orientation="vertical"{vacio}>{html}</div>'


def _boton(c: diseno_ui.Control, enfoque: bool, m: Marcado) -> str:
    antes, tecla, despues = m.rotulos[c.nombre]
    atributos = {"type": "button", "id": c.nombre, "class": "boton", "hidden": _oculto(c, m)}
    if tecla:
        # The page's script presses the button for Alt and this key.
        atributos["aria-keyshortcuts"] = f"Alt+{tecla.upper()}"
    if enfoque:
        atributos["autofocus"] = ""
    rotulo = escape(antes) + (f"<u>{escape(tecla)}</u>{escape(despues)}" if tecla else "")
    return f"<button{_atributos(atributos)}>{rotulo}</button>"


def _oculto(c: diseno_ui.Control, m: Marcado) -> Optional[str]:
    return "" if c.nombre in m.ocultos else None


def _control(c: diseno_ui.Control, hijos: str, enfoque: bool, ventana: diseno_ui.Ventana, m: Marcado) -> str:
    oculto = _atributos({"hidden": _oculto(c, m)})
    if c.clase is Clase.MARCO:
        leyenda = f"<legend>{escape(c.texto)}</legend>" if c.texto else ""
        dentro = [h for h in ventana.controles if h.contenedor == c.nombre]
        papel = _papel_del_marco(dentro)
        marco = f'<fieldset id="{c.nombre}" class="marco"{papel}{oculto}>{leyenda}{hijos}</fieldset>'
        return _en_barra(dentro, marco, m)
    if c.clase is Clase.CONTENEDOR:
        return f'<div id="{c.nombre}" class="contenedor"{oculto}>{hijos}</div>'
    if c.clase is Clase.ETIQUETA:
        return f'<p id="{c.nombre}" class="etiqueta"{oculto}>{escape(c.texto)}</p>'
    if c.clase is Clase.OPCION:
        atributos = {"type": "radio", "name": c.contenedor or "opciones"}
        if c.marcada:
            atributos["checked"] = ""
        return (
            f'<label id="{c.nombre}" class="opcion"{oculto}><input{_atributos(atributos)}>'
            f"<span>{escape(c.texto)}</span></label>"
        )
    if c.clase is Clase.BOTON:
        return _boton(c, enfoque, m)
    if c.clase is Clase.IMAGEN:
        # The picture, in the page; it says nothing that the texts do not.
        return (
            f'<img id="{c.nombre}" class="imagen" src="{escape(m.imagenes[c.imagen])}" alt=""'
            f' width="{c.lugar.ancho}" height="{c.lugar.alto}"{oculto}>'
        )
    raise ValueError(f"clase sin HTML: {c.clase}")


def controles(ventana: diseno_ui.Ventana, m: Marcado) -> str:
    """The controls of the window's client area, nested and stacked as the design writes them."""
    primero = next(iter(_en_tab(ventana)), None)

    def dentro_de(contenedor: Optional[str]) -> str:
        return "".join(
            _control(c, dentro_de(c.nombre), c.nombre == primero, ventana, m)
            for c in ventana.documento
            if c.contenedor == contenedor
        )

    return dentro_de(None)


def ventana(v: diseno_ui.Ventana, m: Marcado, dicho: str = "") -> str:
    """A window with its title bar: a modal one as a dialog, the main one as the page's main part,
    shown as its load event leaves it, and ending with `dicho`, what the program says of it then,
    for a screen reader alone: reading on from the focused button as the page loads, it reads it
    there (the live region, which would announce it again, says only what each press changes)."""
    titulo = f"{v.nombre}-titulo"
    # The title bar is decoration to a screen reader: the window is named by its title, and the
    # close box is the pointer's way to close.
    barra = f'<div class="barra" aria-hidden="true"><span id="{titulo}" class="titulo">{escape(v.titulo)}</span>{CAJA_CERRAR}</div>'
    cuerpo = f'{barra}<div class="cliente">{controles(v, m)}</div>'
    if v.modal:
        # What the window behind has to say as the dialog opens is said from within the dialog, in
        # one order: it goes before the title in the dialog's name, and the dialog's labels are its
        # description. A screen reader says both as the focus enters the dialog, then the focused
        # button (principal.js).
        aviso = f"{v.nombre}-aviso"
        descripcion = " ".join(c.nombre for c in v.documento if c.clase is Clase.ETIQUETA)
        return (
            f'<dialog id="{v.nombre}" class="ventana dialogo" aria-labelledby="{aviso} {titulo}"'
            f' aria-describedby="{descripcion}"><p id="{aviso}" class="aviso" hidden></p>{cuerpo}</dialog>'
        )
    # The page's heading is the main window's title, for a screen reader alone: on the screen the
    # title bar shows it.
    encabezado = f'<h1 class="solo-lector">{escape(v.titulo)}</h1>'
    return (
        f'<main id="{v.nombre}" class="ventana herramienta" aria-labelledby="{titulo}"'
        f'>{encabezado}{cuerpo}<p class="solo-lector">{escape(dicho)}</p></main>'
    )
