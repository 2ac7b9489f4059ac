#!/usr/bin/env python3
"""Writes diseno_ventanas.h, the windows' designs as constant C++ data, from their .ui files.

Usage: generar_diseno.py SALIDA.h DISENO.ui...
Each window becomes `diseno::<Nombre>` (a diseno::Ventana, see diseno.h), its controls listed in
the window's tab order, which is the order every front end creates them in. Control numbers start
at 101 for the first window, 201 for the second, and so on, in that order.
"""

import os
import sys

import diseno_ui


def cadena(texto: str) -> str:
    """A C++ string literal of the UTF-8 bytes: ASCII as it is, the rest in octal escapes."""
    partes = []
    for byte in texto.encode("utf-8"):
        caracter = chr(byte)
        if caracter in '\\"':
            partes.append("\\" + caracter)
        elif 0x20 <= byte < 0x7F:
            partes.append(caracter)
        else:
            partes.append(f"\\{byte:03o}")
    return '"' + "".join(partes) + '"'


def color(c: diseno_ui.Color) -> str:
    tipo = {"estandar": "Estandar", "fijo": "Fijo", "resaltado": "Resaltado"}[c.tipo]
    return f"{{TipoColor::{tipo}, {c.r}, {c.g}, {c.b}}}"


def rect(r: diseno_ui.Rect) -> str:
    return f"{{{r.x}, {r.y}, {r.ancho}, {r.alto}}}"


def relativa(ruta, carpeta):
    return cadena(os.path.relpath(ruta, carpeta) if ruta else "")


def ventana_cpp(v: diseno_ui.Ventana, base: int, carpeta: str) -> str:
    indices = {c.nombre: i for i, c in enumerate(v.controles)}
    filas = []
    for i, c in enumerate(v.controles):
        f = c.fuente
        filas.append(
            f"    {{{cadena(c.nombre)}, Clase::{c.clase.value}, "
            f"{indices[c.contenedor] if c.contenedor else -1}, {rect(c.lugar)}, {rect(c.en_ventana)},\n"
            f"        {cadena(c.texto)}, {color(c.color_texto)}, {color(c.fondo)},\n"
            f"        {{{cadena(f.familia)}, {f.puntos!r}, {str(f.negrita).lower()}}}, "
            f"{-1 if c.indice_tab is None else c.indice_tab}, {str(c.marcada).lower()}, "
            f"{str(c.predeterminado).lower()}, {relativa(c.imagen, carpeta)}, {base + i}}},"
        )
    return (
        f"inline constexpr Control Controles{v.nombre}[] = {{\n"
        + "\n".join(filas)
        + "\n};\n"
        f"inline constexpr Ventana {v.nombre}{{{cadena(v.nombre)}, {cadena(v.titulo)}, {rect(v.cliente)}, "
        f"{color(v.fondo)}, {relativa(v.icono, carpeta)}, {str(v.modal).lower()}, Controles{v.nombre}}};\n"
    )


def main() -> int:
    salida, disenos = sys.argv[1], sys.argv[2:]
    ventanas = [diseno_ui.leer(d) for d in disenos]
    carpeta = os.path.dirname(os.path.abspath(disenos[0]))
    nombres = ", ".join(os.path.basename(d) for d in disenos)
    cuerpo = "\n".join(ventana_cpp(v, 101 + 100 * n, carpeta) for n, v in enumerate(ventanas))
    texto = (
        "#pragma once\n"
        f"// Generated at build time from {nombres} by generar_diseno.py: change the designs, not this.\n\n"
        '#include "diseno.h"\n\n'
        "namespace diseno {\n\n" + cuerpo + "\n} // namespace diseno\n"
    )
    diseno_ui.escribir_si_cambia(salida, texto)
    return 0


if __name__ == "__main__":
    sys.exit(main())
