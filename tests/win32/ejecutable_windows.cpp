#include "ejecutable_windows.h"

#include <algorithm>

quint16 U16(const QByteArray& d, qsizetype p)
{
    if (p < 0 || p + 1 >= d.size())
        return 0;
    return quint16(quint8(d.at(p)) | quint8(d.at(p + 1)) << 8);
}

quint32 U32(const QByteArray& d, qsizetype p)
{
    return U16(d, p) | quint32(U16(d, p + 2)) << 16;
}

namespace {

qsizetype Alinear4(qsizetype p)
{
    return (p + 3) & ~qsizetype(3);
}

// A NUL-terminated UTF-16 string at p; returns the position after the terminator.
qsizetype LeerCadena(const QByteArray& d, qsizetype p, QString* cadena)
{
    QString s;
    while (p + 1 < d.size() && U16(d, p) != 0) {
        s.append(QChar(U16(d, p)));
        p += 2;
    }
    if (cadena)
        *cadena = s;
    return p + 2;
}

} // namespace

QList<Recurso> LeerRes(const QByteArray& d)
{
    QList<Recurso> recursos;
    qsizetype p = 0;
    while (p + 32 <= d.size()) {
        const quint32 tamanoDatos = U32(d, p);
        const quint32 tamanoCabecera = U32(d, p + 4);
        Recurso r;
        if (U16(d, p + 8) == 0xFFFF)
            r.tipo = U16(d, p + 10);
        if (U16(d, p + 12) == 0xFFFF)
            r.nombre = U16(d, p + 14);
        r.idioma = U16(d, p + tamanoCabecera - 10);
        r.datos = d.mid(p + tamanoCabecera, tamanoDatos);
        if (tamanoDatos > 0)
            recursos.append(r);
        p = Alinear4(p + tamanoCabecera + tamanoDatos);
    }
    return recursos;
}

Nodo LeerNodo(const QByteArray& d, qsizetype p)
{
    Nodo n;
    const qsizetype fin = p + U16(d, p);
    const quint16 largoValor = U16(d, p + 2);
    n.tipo = U16(d, p + 4);
    qsizetype q = Alinear4(LeerCadena(d, p + 6, &n.clave));
    // For text the value length counts UTF-16 units, for binary data bytes.
    const qsizetype bytesValor = n.tipo == 1 ? 2 * largoValor : largoValor;
    n.valor = d.mid(q, bytesValor);
    q = Alinear4(q + bytesValor);
    while (q < fin) {
        const quint16 largoHijo = U16(d, q);
        if (largoHijo == 0)
            break;
        n.hijos.append(LeerNodo(d, q));
        q = Alinear4(q + largoHijo);
    }
    return n;
}

QString Texto(const Nodo& n)
{
    QString s;
    LeerCadena(n.valor, 0, &s);
    return s;
}

Ejecutable LeerEjecutable(const QByteArray& d)
{
    Ejecutable e;
    if (d.size() < 0x40 || U16(d, 0) != 0x5A4D)
        return e;
    const qsizetype pe = U32(d, 0x3C);
    if (pe + 24 > d.size() || U32(d, pe) != 0x00004550)
        return e;
    e.maquina = U16(d, pe + 4);
    const quint16 secciones = U16(d, pe + 6);
    e.tablaDeSimbolos = U32(d, pe + 12);
    e.simbolos = U32(d, pe + 16);
    const quint16 tamanoOpcional = U16(d, pe + 20);
    const qsizetype opcional = pe + 24;
    e.formato = U16(d, opcional);
    e.subsistema = U16(d, opcional + 68);
    const qsizetype directorios = opcional + (e.formato == 0x20B ? 112 : 96);
    const qsizetype tabla = opcional + tamanoOpcional;
    // A name longer than eight characters is "/offset" into the string table that follows the
    // symbols.
    const qsizetype cadenas = qsizetype(e.tablaDeSimbolos) + 18 * qsizetype(e.simbolos);
    for (int i = 0; i < secciones; ++i) {
        QByteArray nombre = d.mid(tabla + 40 * i, 8);
        nombre.truncate(nombre.indexOf('\0') < 0 ? nombre.size() : nombre.indexOf('\0'));
        if (nombre.startsWith('/') && e.tablaDeSimbolos != 0) {
            const qsizetype p = cadenas + nombre.mid(1).toLongLong();
            nombre = d.mid(p, d.indexOf('\0', p) - p);
        }
        e.secciones.append(QString::fromLatin1(nombre));
    }
    // Where an address of the image lies in the file.
    auto enArchivo = [&](quint32 rva) -> qsizetype {
        for (int i = 0; i < secciones; ++i) {
            const qsizetype s = tabla + 40 * i;
            const quint32 inicio = U32(d, s + 12), tamano = std::max(U32(d, s + 8), U32(d, s + 16));
            if (rva >= inicio && rva < inicio + tamano)
                return U32(d, s + 20) + (rva - inicio);
        }
        return -1;
    };

    // The import directory: 20-byte descriptors, the fourth field the DLL's name; a zero one ends it.
    for (qsizetype p = enArchivo(U32(d, directorios + 1 * 8)); p >= 0 && U32(d, p + 12) != 0; p += 20) {
        const qsizetype nombre = enArchivo(U32(d, p + 12));
        e.importaciones.append(QString::fromLatin1(d.mid(nombre, d.indexOf('\0', nombre) - nombre)));
    }

    // The resource tree: type -> name -> language -> data; each directory's entries follow its
    // 16-byte header; a name with its top bit set is a counted UTF-16 string.
    const qsizetype raiz = enArchivo(U32(d, directorios + 2 * 8));
    auto entradas = [&](qsizetype dir) {
        QList<QPair<quint32, quint32>> lista;
        const int n = U16(d, dir + 12) + U16(d, dir + 14);
        for (int i = 0; i < n; ++i)
            lista.append({U32(d, dir + 16 + 8 * i), U32(d, dir + 20 + 8 * i)});
        return lista;
    };
    if (raiz >= 0)
        for (const auto& [tipo, aNombres] : entradas(raiz))
            for (const auto& [nombre, aIdiomas] : entradas(raiz + (aNombres & 0x7FFFFFFF)))
                for (const auto& [idioma, aDatos] : entradas(raiz + (aIdiomas & 0x7FFFFFFF))) {
                    const qsizetype datos = raiz + aDatos;
                    Recurso r;
                    r.tipo = quint16(tipo);
                    if (nombre & 0x80000000) {
                        const qsizetype cadena = raiz + (nombre & 0x7FFFFFFF);
                        for (int i = 0; i < U16(d, cadena); ++i)
                            r.nombreTexto.append(QChar(U16(d, cadena + 2 + 2 * i)));
                    } else {
                        r.nombre = quint16(nombre);
                    }
                    r.idioma = quint16(idioma);
                    r.datos = d.mid(enArchivo(U32(d, datos)), U32(d, datos + 4));
                    e.recursos.append(r);
                }
    e.valido = true;
    return e;
}
