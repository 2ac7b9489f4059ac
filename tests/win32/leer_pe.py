"""A Windows executable as the tests look into it, read by pefile and printed as JSON: the machine,
the format, the subsystem, the DLL characteristics, the count of COFF symbols, the sections' names,
the DLLs it imports from, and every resource (type, name by number or text, language, data in
base64).

Usage: leer_pe.py PROGRAMA.exe
"""

import base64
import json
import sys

import pefile


def recursos(pe):
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return []
    lista = []
    for tipo in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for nombre in tipo.directory.entries:
            for idioma in nombre.directory.entries:
                datos = idioma.data.struct
                lista.append({
                    "tipo": tipo.id,
                    "nombre": nombre.id if nombre.name is None else str(nombre.name),
                    "idioma": idioma.id,
                    "datos": base64.b64encode(pe.get_data(datos.OffsetToData, datos.Size)).decode(),
                })
    return lista


def nombre_de_seccion(pe, seccion):
    """A section's name; one longer than eight characters is "/offset" into the COFF string table
    after the symbols, which pefile leaves unread."""
    nombre = seccion.Name.rstrip(b"\0")
    if nombre.startswith(b"/") and pe.FILE_HEADER.PointerToSymbolTable:
        inicio = pe.FILE_HEADER.PointerToSymbolTable + 18 * pe.FILE_HEADER.NumberOfSymbols + int(nombre[1:])
        nombre = pe.__data__[inicio : pe.__data__.find(b"\0", inicio)]
    return nombre.decode("latin-1")


def main():
    pe = pefile.PE(sys.argv[1])
    json.dump({
        "maquina": pe.FILE_HEADER.Machine,
        "formato": pe.OPTIONAL_HEADER.Magic,
        "subsistema": pe.OPTIONAL_HEADER.Subsystem,
        "caracteristicas": pe.OPTIONAL_HEADER.DllCharacteristics,
        "simbolos": pe.FILE_HEADER.NumberOfSymbols,
        "secciones": [nombre_de_seccion(pe, s) for s in pe.sections],
        "importaciones": [i.dll.decode("latin-1") for i in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])],
        "recursos": recursos(pe),
    }, sys.stdout)


if __name__ == "__main__":
    main()
