"""The plain model of a window's design that diseno_ui.py reads from a Qt Designer file."""

from __future__ import annotations

import dataclasses
import enum
from typing import Optional


@dataclasses.dataclass(frozen=True)
class Rect:
    x: int
    y: int
    ancho: int
    alto: int


@dataclasses.dataclass(frozen=True)
class Color:
    """tipo: 'estandar' (the toolkit's own), 'fijo' (r, g, b) or 'resaltado' (highlighted text)."""

    tipo: str
    r: int = 0
    g: int = 0
    b: int = 0

    def hex(self) -> str:
        return f"#{self.r:02x}{self.g:02x}{self.b:02x}"


ESTANDAR = Color("estandar")
RESALTADO = Color("resaltado")


@dataclasses.dataclass(frozen=True)
class Fuente:
    """familia empty: the toolkit's default dialog font (puntos 0)."""

    familia: str
    puntos: float
    negrita: bool


class Clase(enum.Enum):
    """A control's kind; the value is its name in the C++ table (diseno::Clase)."""

    MARCO = "Marco"  # a frame with a caption
    CONTENEDOR = "Contenedor"  # a frame without one
    ETIQUETA = "Etiqueta"
    OPCION = "Opcion"
    BOTON = "Boton"
    IMAGEN = "Imagen"  # a label that shows a picture


@dataclasses.dataclass
class Control:
    nombre: str
    clase: Clase
    contenedor: Optional[str]  # None: the window's client area
    lugar: Rect  # relative to the container's outer top-left corner
    en_ventana: Rect  # relative to the window's client area
    texto: str
    color_texto: Color
    fondo: Color
    fuente: Fuente
    indice_tab: Optional[int]
    marcada: bool
    predeterminado: bool
    imagen: Optional[str]  # absolute path of the picture's file


@dataclasses.dataclass
class Ventana:
    nombre: str
    titulo: str
    cliente: Rect  # the client area's place on the screen and its size
    fondo: Color
    icono: Optional[str]  # absolute path of the window's own icon
    modal: bool
    controles: list[Control]  # in the window's tab order
    # The same controls as the file writes them: a container before what it holds, and a later
    # control drawn over an earlier one.
    documento: list[Control] = dataclasses.field(default_factory=list)

    def control(self, nombre: str) -> Control:
        for c in self.controles:
            if c.nombre == nombre:
                return c
        raise KeyError(nombre)
