#!/usr/bin/env python3
"""Writes the resource lines of the files that the windows' designs name: each window's own icon
and each picture, named after the window or the control (the name the program looks them up by).

Usage: generar_recursos.py SALIDA.rc DISENO.ui...
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "design"))

import diseno_ui  # noqa: E402


def ruta(archivo: str) -> str:
    """A resource script's string: forward slashes, quotes doubled."""
    return '"' + archivo.replace("\\", "/").replace('"', '""') + '"'


def main() -> int:
    salida, disenos = sys.argv[1], sys.argv[2:]
    # Resource names are kept in capitals; Windows looks a name up in capitals too.
    lineas = [
        f"{a.nombre.upper()} {'ICON' if a.icono else 'RCDATA'} {ruta(a.ruta)}"
        for a in diseno_ui.imagenes([diseno_ui.leer(d) for d in disenos])
    ]
    nombres = ", ".join(os.path.basename(d) for d in disenos)
    texto = (
        f"// Generated at build time from {nombres} by generar_recursos.py: change the designs, not this.\n"
        + "\n".join(lineas)
        + "\n"
    )
    diseno_ui.escribir_si_cambia(salida, texto)
    return 0


if __name__ == "__main__":
    sys.exit(main())
