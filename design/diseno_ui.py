"""Reads the windows' Qt Designer files into a plain model that the other front ends are built from.

The .ui files are the one source of each window's design. Qt's uic reads them for the Qt windows;
this module reads the same files for everything else (the Win32 table, the web page). Facts that
Designer cannot hold in its own properties are dynamic properties of the control in the same file:
  puntos          a font size with a fraction (Designer keeps whole points only)
  textoResaltado  the text is drawn in the system colour for highlighted text
  indiceTab       the control's place in the tab order, lowest first (every control has one
                  but the picture; only buttons and options take the focus); the model lists
                  a window's controls in this order
  imagen          on a label: it is a picture, showing that file (relative to the .ui file)
  icono           on the window: its own icon (relative to the .ui file)
"""

from __future__ import annotations

import dataclasses
import os
import xml.etree.ElementTree as ET
from typing import Optional

# The model's types, for the readers of this module.
from modelo_diseno import ESTANDAR, RESALTADO, Clase, Color, Control, Fuente, Rect, Ventana  # noqa: F401


_CLASES = {
    "QGroupBox": Clase.MARCO,
    "QFrame": Clase.CONTENEDOR,
    "QLabel": Clase.ETIQUETA,
    "QRadioButton": Clase.OPCION,
    "QPushButton": Clase.BOTON,
}


def _propiedades(elemento: ET.Element) -> dict[str, ET.Element]:
    return {p.get("name"): p for p in elemento.findall("property")}


def _rect(propiedad: ET.Element) -> Rect:
    r = propiedad.find("rect")
    return Rect(*(int(r.findtext(campo)) for campo in ("x", "y", "width", "height")))


def _color_de_paleta(propiedades: dict[str, ET.Element], rol: str) -> Optional[Color]:
    paleta = propiedades.get("palette")
    if paleta is None:
        return None
    for rol_color in paleta.findall("./palette/active/colorrole"):
        if rol_color.get("role") == rol:
            c = rol_color.find("./brush/color")
            return Color("fijo", int(c.findtext("red")), int(c.findtext("green")), int(c.findtext("blue")))
    return None


def _texto(propiedad: Optional[ET.Element]) -> str:
    return "" if propiedad is None else (propiedad.findtext("string") or "")


def _verdad(propiedad: Optional[ET.Element]) -> bool:
    return propiedad is not None and propiedad.findtext("bool") == "true"


def _fuente(propiedades: dict[str, ET.Element]) -> Fuente:
    fuente = propiedades.get("font")
    if fuente is None or fuente.find("./font/family") is None:
        return Fuente("", 0.0, False)
    puntos = propiedades.get("puntos")
    if puntos is not None:
        tamano = float(puntos.findtext("double"))
    else:
        tamano = float(fuente.findtext("./font/pointsize"))
    return Fuente(fuente.findtext("./font/family"), tamano, fuente.findtext("./font/bold") == "true")


def _control(widget: ET.Element, contenedor: Optional[Control], carpeta: str) -> Control:
    propiedades = _propiedades(widget)
    clase_qt = widget.get("class")
    clase = _CLASES.get(clase_qt)
    if clase is None:
        # A class of the program's own, promoted in Designer: what it extends.
        raise ValueError(f"clase desconocida {clase_qt}")
    imagen = _texto(propiedades.get("imagen"))
    if clase is Clase.ETIQUETA and imagen:
        clase = Clase.IMAGEN
    lugar = _rect(propiedades["geometry"])
    origen = contenedor.en_ventana if contenedor else Rect(0, 0, 0, 0)
    texto = _texto(propiedades.get("title" if clase is Clase.MARCO else "text"))
    if _verdad(propiedades.get("textoResaltado")):
        color_texto = RESALTADO
    else:
        color_texto = _color_de_paleta(propiedades, "WindowText") or ESTANDAR
    tab = propiedades.get("indiceTab")
    return Control(
        nombre=widget.get("name"),
        clase=clase,
        contenedor=contenedor.nombre if contenedor else None,
        lugar=lugar,
        en_ventana=Rect(origen.x + lugar.x, origen.y + lugar.y, lugar.ancho, lugar.alto),
        texto=texto,
        color_texto=color_texto,
        fondo=_color_de_paleta(propiedades, "Window") or ESTANDAR,
        fuente=_fuente(propiedades),
        indice_tab=int(tab.findtext("number")) if tab is not None else None,
        marcada=_verdad(propiedades.get("checked")),
        predeterminado=_verdad(propiedades.get("default")),
        imagen=os.path.join(carpeta, imagen) if imagen else None,
    )


def leer(ruta: str) -> Ventana:
    """The window that the Qt Designer file at `ruta` designs."""
    raiz = ET.parse(ruta).getroot()
    carpeta = os.path.dirname(os.path.abspath(ruta))
    # Classes of the program's own, by the Qt class they extend.
    for propia in raiz.findall("./customwidgets/customwidget"):
        _CLASES.setdefault(propia.findtext("class"), _CLASES[propia.findtext("extends")])
    ventana = raiz.find("widget")
    propiedades = _propiedades(ventana)
    controles: list[Control] = []

    def recorrer(elemento: ET.Element, contenedor: Optional[Control]) -> None:
        # Document order: a container before what it holds.
        for hijo in elemento.findall("widget"):
            control = _control(hijo, contenedor, carpeta)
            controles.append(control)
            recorrer(hijo, control)

    recorrer(ventana, None)
    # The controls in the window's tab order, lowest index first, those without one last in the
    # order they are written: every front end creates and chains them in this order, none sorts.
    en_tab = sorted(controles, key=lambda c: (c.indice_tab is None, c.indice_tab or 0))
    icono = _texto(propiedades.get("icono"))
    return Ventana(
        nombre=ventana.get("name"),
        titulo=_texto(propiedades.get("windowTitle")),
        cliente=_rect(propiedades["geometry"]),
        fondo=_color_de_paleta(propiedades, "Window") or ESTANDAR,
        icono=os.path.join(carpeta, icono) if icono else None,
        modal=_verdad(propiedades.get("modal")),
        controles=en_tab,
        documento=controles,
    )


def escribir_si_cambia(ruta: str, texto: str) -> None:
    """Writes a generated file only when its text changes, so that an unchanged design rebuilds nothing."""
    if not os.path.exists(ruta) or open(ruta, encoding="utf-8").read() != texto:
        with open(ruta, "w", encoding="utf-8") as archivo:
            archivo.write(texto)


@dataclasses.dataclass(frozen=True)
class Archivo:
    """A picture file that a design names: a window's own icon, or a picture control's picture."""

    nombre: str  # the window's or the control's
    icono: bool
    ruta: str  # absolute


def imagenes(ventanas: list[Ventana]) -> list[Archivo]:
    """The picture files that the windows show, with who shows them."""
    lista = []
    for v in ventanas:
        lista += [Archivo(v.nombre, True, v.icono)] if v.icono else []
        lista += [Archivo(c.nombre, False, c.imagen) for c in v.controles if c.imagen]
    return lista


def archivos(ventanas: list[Ventana]) -> list[str]:
    """The picture files that the windows show: each window's icon and every picture control's."""
    return [a.ruta for a in imagenes(ventanas)]


if __name__ == "__main__":
    import sys

    # diseno_ui.py --archivos DISENO.ui...: the picture files, one per line, for the build.
    if len(sys.argv) < 3 or sys.argv[1] != "--archivos":
        sys.exit("uso: diseno_ui.py --archivos DISENO.ui...")
    print("\n".join(archivos([leer(d) for d in sys.argv[2:]])))
