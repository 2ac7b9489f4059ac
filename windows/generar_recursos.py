#!/usr/bin/env python3
"""Writes the resource lines of the files that the windows' designs name: each window's own icon
and each picture, named after the window or the control (the name the program looks them up by).

Usage: generar_recursos.py SALIDA.rc DISENO.ui...
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ventanas"))

import diseno_ui  # noqa: E402


def ruta(archivo: str) -> str:
    """A resource script's string: forward slashes, quotes doubled."""
    return '"' + archivo.replace("\\", "/").replace('"', '""') + '"'


def main() -> int:
    salida, disenos = sys.argv[1], sys.argv[2:]
    lineas = []
    for diseno in disenos:
        ventana = diseno_ui.leer(diseno)
        # Resource names are kept in capitals; Windows looks a name up in capitals too.
        if ventana.icono:
            lineas.append(f"{ventana.nombre.upper()} ICON {ruta(ventana.icono)}")
        for control in ventana.controles:
            if control.imagen:
                lineas.append(f"{control.nombre.upper()} RCDATA {ruta(control.imagen)}")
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
