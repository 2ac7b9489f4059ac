#!/bin/sh
# Runs one test in a world of its own: a fresh home and runtime folder, a fixed path and locale,
# and nothing else of the caller's environment (no display, session bus, XDG_* or QT_* of
# theirs). The variables a test needs come as NAME=value arguments before its command.
set -u
raiz=$(mktemp -d "${TMPDIR:-/tmp}/zumba-prueba.XXXXXX") || exit 1
trap 'rm -rf "$raiz"' EXIT
trap 'exit 143' TERM INT
mkdir -m 700 "$raiz/casa" "$raiz/ejecucion" || exit 1
env -i PATH=/usr/bin:/bin HOME="$raiz/casa" XDG_RUNTIME_DIR="$raiz/ejecucion" LANG=C.UTF-8 "$@"
