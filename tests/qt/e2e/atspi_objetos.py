#!/usr/bin/python3
# Lists what assistive technology sees of a running application through AT-SPI, one object a
# line: role, name, description and place on the screen (x, y, width, height), tab-separated.
# Usage: atspi_objetos.py <application name>
import sys

import pyatspi


def recorrer(objeto):
    try:
        caja = objeto.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        lugar = f"{caja.x},{caja.y},{caja.width},{caja.height}"
    except NotImplementedError:
        lugar = ""
    print("\t".join([objeto.getRoleName(), objeto.name or "", objeto.description or "", lugar]))
    for hijo in objeto:
        if hijo is not None:
            recorrer(hijo)


for aplicacion in pyatspi.Registry.getDesktop(0):
    if aplicacion is not None and aplicacion.name == sys.argv[1]:
        recorrer(aplicacion)
        sys.exit(0)
sys.exit(1)
