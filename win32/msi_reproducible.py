"""Makes an installer that wixl wrote the same bytes from every build of one commit.

wixl (Debian 12's, 0.101) writes three things of its own into the summary information: the time of
the build, twice (created, last saved), and a package code drawn at random. Everything else it
writes depends on its input alone. This rewrites those three in place: both times become the given
one (the last commit's), and the package code becomes a name-based UUID of the installer's own bytes
with that time, so that any other content gets another code, as Windows Installer wants.

python3 msi_reproducible.py <installer.msi> <seconds since 1970>
"""

import hashlib
import struct
import sys
import uuid

FIN_DE_CADENA = 0xFFFFFFFE
# The summary information's property set (FMTID_SummaryInformation) and the properties rewritten.
PID_CODIGO_PAQUETE, PID_CREADO, PID_GUARDADO = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
# Any fixed name space serves: only the installer's bytes choose the code inside it.
ESPACIO_PAQUETES = uuid.UUID("6f1b8f52-53e2-4c57-9d6f-3a8c7a1e0b40")


def posiciones_del_flujo(datos, nombre):
    """Where in the compound file each byte of the stream `nombre` lies."""
    sector = 1 << struct.unpack_from("<H", datos, 0x1E)[0]
    minisector = 1 << struct.unpack_from("<H", datos, 0x20)[0]
    corte = struct.unpack_from("<I", datos, 0x38)[0]

    def posicion(s):
        return (s + 1) * sector

    # The FAT's sectors as the header lists them (a file this small needs no more than 109).
    fat = []
    for i in range(109):
        s = struct.unpack_from("<I", datos, 0x4C + 4 * i)[0]
        if s >= FIN_DE_CADENA:
            break
        fat += struct.unpack_from(f"<{sector // 4}I", datos, posicion(s))

    def cadena(s, tabla):
        while s < FIN_DE_CADENA:
            yield s
            s = tabla[s]

    def bytes_de(s):
        return b"".join(datos[posicion(x) : posicion(x) + sector] for x in cadena(s, fat))

    directorio = bytes_de(struct.unpack_from("<I", datos, 0x30)[0])
    minifat_datos = bytes_de(struct.unpack_from("<I", datos, 0x3C)[0])
    minifat = struct.unpack_from(f"<{len(minifat_datos) // 4}I", minifat_datos)
    entradas = [directorio[i : i + 128] for i in range(0, len(directorio), 128)]
    # The root entry's chain holds the small streams, in mini sectors.
    sectores_mini = list(cadena(struct.unpack_from("<I", entradas[0], 116)[0], fat))
    for entrada in entradas:
        largo_nombre = struct.unpack_from("<H", entrada, 64)[0]
        if entrada[: max(largo_nombre - 2, 0)].decode("utf-16-le") != nombre:
            continue
        inicio, tamano = struct.unpack_from("<II", entrada, 116)
        if tamano >= corte:
            return [posicion(s) + j for s in cadena(inicio, fat) for j in range(sector)][:tamano]
        lugares = []
        for m in cadena(inicio, minifat):
            desde = m * minisector
            base = posicion(sectores_mini[desde // sector]) + desde % sector
            lugares += range(base, base + minisector)
        return lugares[:tamano]
    sys.exit(f"{nombre}: no está en el instalador")


def lugares_de_propiedades(flujo):
    """Offset in the stream of each property's value (after its type)."""
    seccion = struct.unpack_from("<I", flujo, 44)[0]
    cuantas = struct.unpack_from("<I", flujo, seccion + 4)[0]
    lugares = {}
    for i in range(cuantas):
        pid, desplazamiento = struct.unpack_from("<II", flujo, seccion + 8 + 8 * i)
        lugares[pid] = (struct.unpack_from("<I", flujo, seccion + desplazamiento)[0], seccion + desplazamiento + 4)
    return lugares


def main():
    ruta, segundos = sys.argv[1], int(sys.argv[2])
    datos = bytearray(open(ruta, "rb").read())
    lugares = posiciones_del_flujo(datos, "\x05SummaryInformation")
    flujo = bytearray(datos[p] for p in lugares)
    propiedades = lugares_de_propiedades(flujo)

    def escribir(pid, tipo, valor):
        tipo_escrito, desde = propiedades[pid]
        if tipo_escrito != tipo:
            sys.exit(f"propiedad {pid}: tipo {tipo_escrito}, se esperaba {tipo}")
        if tipo == VT_LPSTR:
            largo = struct.unpack_from("<I", flujo, desde)[0]
            if largo != len(valor) + 1:
                sys.exit(f"propiedad {pid}: {largo} bytes, se esperaban {len(valor) + 1}")
            desde += 4
        flujo[desde : desde + len(valor)] = valor
        for i, p in enumerate(lugares):
            datos[p] = flujo[i]

    # FILETIME: hundreds of nanoseconds since 1601.
    momento = struct.pack("<Q", (segundos + 11644473600) * 10**7)
    escribir(PID_CREADO, VT_FILETIME, momento)
    escribir(PID_GUARDADO, VT_FILETIME, momento)
    escribir(PID_CODIGO_PAQUETE, VT_LPSTR, b"{%s}" % str(uuid.UUID(int=0)).encode())
    codigo = uuid.uuid5(ESPACIO_PAQUETES, hashlib.sha256(datos).hexdigest())
    escribir(PID_CODIGO_PAQUETE, VT_LPSTR, b"{%s}" % str(codigo).upper().encode())
    open(ruta, "wb").write(datos)


if __name__ == "__main__":
    main()
