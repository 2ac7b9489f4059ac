#!/usr/bin/env python3
"""Starts Orca for one test, beside any other Orca on the machine.

Usage: lanzar_orca.py CARPETA REGISTRO

Orca's own launcher kills (--replace) or refuses to start beside every Orca of the same user
(pgrep -u UID -x orca), a player's or another test's included. This one does what that launcher
does for a start otherwise: its settings from CARPETA, everything it says written to the debug
file REGISTRO, and Orca's main loop until the test ends it by its process id."""

import sys

from orca import debug


def main() -> int:
    carpeta, registro = sys.argv[1:3]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(registro, "w")

    from orca import orca

    ajustes = orca.getSettingsManager()
    ajustes.activate(carpeta, {})
    sys.path.insert(0, ajustes.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
