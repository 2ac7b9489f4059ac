#!/usr/bin/env python3
"""Starts Orca for one test, beside any other Orca on the machine.

Usage: lanzar_orca.py CARPETA DICHO

Orca's own launcher kills (--replace) or refuses to start beside every Orca of the same user
(pgrep -u UID -x orca), a player's or another test's included. This one does what that launcher
does for a start otherwise: its settings from CARPETA, and Orca's main loop until the test ends it
by its process id. Everything Orca says is written to the file DICHO, an utterance a line, each
line as soon as it is said: the tests read that file while Orca runs, from where they stopped."""

import logging
import os
import re
import sys

from orca import debug

# What Orca's speech module logs for every utterance, with or without a speech server:
# SPEECH OUTPUT: 'text', then the voice's name where it is not the default one, or the voice's
# settings ({...}) for keys and characters.
_LINEA = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?: ?\{.*\})?", re.DOTALL)


class _Dicho(logging.Handler):
    def __init__(self, archivo):
        super().__init__(logging.INFO)
        self._archivo = archivo

    def emit(self, registro):
        coincide = _LINEA.fullmatch(registro.getMessage())
        if coincide:
            # An utterance a line, whatever line breaks it holds.
            self._archivo.write(" ".join(coincide.group(1).splitlines()) + "\n")
            self._archivo.flush()


def main() -> int:
    carpeta, dicho = sys.argv[1:3]
    # Orca's debugging is thrown away: what it says comes through its speech log below. Not
    # turned off, though: with no debugging Orca leaves out live regions' changes (a whole test's
    # eleventh question is never said); the levels finer than LEVEL_INFO only cost it time. With
    # no debug file, it would write all this to a standard error that the tests read only at the
    # end, until the pipe filled and Orca blocked.
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(os.devnull, "w")
    debug.eventDebugLevel = debug.LEVEL_OFF

    from orca import orca

    logging.getLogger("speech").addHandler(_Dicho(open(dicho, "w", encoding="utf-8", buffering=1)))
    ajustes = orca.getSettingsManager()
    ajustes.activate(carpeta, {})
    sys.path.insert(0, ajustes.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
