#!/usr/bin/env python3
"""The page generator's "&" rule for captions, held to the table that every implementation of the
rule is held to. Usage: leyendas.py TABLA.tsv CARPETA_WEB"""
import os
import sys

tabla, carpeta = sys.argv[1], sys.argv[2]
sys.path[:0] = [carpeta, os.path.join(carpeta, "..", "design")]
import html_ventanas  # noqa: E402

fallos = 0
with open(tabla, encoding="utf-8") as archivo:
    for linea in archivo.read().splitlines():
        if not linea or linea.startswith("#"):
            continue
        leyenda, mostrada, tecla = linea.split("\t")
        antes, clave, despues = html_ventanas.tecla_de_acceso(leyenda)
        obtenido = (antes + (clave or "") + despues, clave or "")
        if obtenido != (mostrada, tecla):
            print(f"«{leyenda}»: {obtenido}, se esperaba {(mostrada, tecla)}")
            fallos += 1
        else:
            print(f"ok «{leyenda}»")
sys.exit(1 if fallos else 0)
