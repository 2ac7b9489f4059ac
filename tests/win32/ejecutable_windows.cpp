/*
 * Gives the tests a view of Windows executables in two ways. LeerEjecutable runs an external
 * Python script and maps its JSON output onto Ejecutable. LeerRes and LeerNodo parse raw .res
 * bytes and version records directly. All byte reads go through U16 and U32, which read
 * little-endian and give 0 past the end of the buffer, so truncated input yields zeros or ends a
 * loop instead of failing. Between records, offsets are rounded up to 4-byte boundaries.
 */
#include "ejecutable_windows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

quint16 U16(const QByteArray& d, qsizetype p)
{
    // Both bytes must lie inside d; with p equal to size minus 1, the result is 0.
    if (p < 0 || p + 1 >= d.size())
        return 0;
    return quint16(quint8(d.at(p)) | quint8(d.at(p + 1)) << 8);
}

quint32 U32(const QByteArray& d, qsizetype p)
{
    // Made of two U16 reads: when only the low two bytes lie inside d, the result is just their
    // value.
    return U16(d, p) | quint32(U16(d, p + 2)) << 16;
}

namespace {

qsizetype Alinear4(qsizetype p)
{
    // Rounds up to a multiple of 4: 5, 6 and 7 become 8, and 8 stays 8.
    return (p + 3) & ~qsizetype(3);
}

// A NUL-terminated UTF-16 string at p; returns the position after the terminator.
qsizetype LeerCadena(const QByteArray& d, qsizetype p, QString* cadena)
{
    QString s;
    // Stops at a zero unit or at the end of d.
    while (p + 1 < d.size() && U16(d, p) != 0) {
        s.append(QChar(U16(d, p)));
        p += 2;
    }
    if (cadena)
        *cadena = s;
    // Steps past the two-byte terminator, or two bytes past the end when there is none.
    return p + 2;
}

} // namespace

QList<Recurso> LeerRes(const QByteArray& d)
{
    QList<Recurso> recursos;
    qsizetype p = 0;
    // An entry header takes at least 32 bytes, so a shorter tail ends the scan.
    while (p + 32 <= d.size()) {
        const quint32 tamanoDatos = U32(d, p);
        const quint32 tamanoCabecera = U32(d, p + 4);
        Recurso r;
        // 0xFFFF marks a number; a type or name written as text stays 0.
        if (U16(d, p + 8) == 0xFFFF)
            r.tipo = U16(d, p + 10);
        if (U16(d, p + 12) == 0xFFFF)
            r.nombre = U16(d, p + 14);
        // LanguageId is followed by the 4-byte Version and Characteristics fields, so it starts 10
        // bytes before the header's end, wherever names of varying length put it.
        r.idioma = U16(d, p + tamanoCabecera - 10);
        r.datos = d.mid(p + tamanoCabecera, tamanoDatos);
        // Entries with no data are dropped, the empty entry at the start of a 32-bit .res file
        // among them.
        if (tamanoDatos > 0)
            recursos.append(r);
        p = Alinear4(p + tamanoCabecera + tamanoDatos);
    }
    return recursos;
}

Nodo LeerNodo(const QByteArray& d, qsizetype p)
{
    Nodo n;
    // The first field is the node's total length, children included, so fin bounds the loop over
    // the children.
    const qsizetype fin = p + U16(d, p);
    const quint16 largoValor = U16(d, p + 2);
    n.tipo = U16(d, p + 4);
    // The key follows the three 16-bit fields at offset 6 and is padded to 4 bytes.
    qsizetype q = Alinear4(LeerCadena(d, p + 6, &n.clave));
    // For text the value length counts UTF-16 units, for binary data bytes.
    const qsizetype bytesValor = n.tipo == 1 ? 2 * largoValor : largoValor;
    // For example, a text value with largoValor 5 takes 10 bytes.
    n.valor = d.mid(q, bytesValor);
    q = Alinear4(q + bytesValor);
    while (q < fin) {
        const quint16 largoHijo = U16(d, q);
        // A zero length would never move q forward, so it ends the loop.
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
    // Reads the value up to its first zero unit, so a trailing terminator is dropped.
    LeerCadena(n.valor, 0, &s);
    return s;
}

Ejecutable LeerEjecutable(const QString& ruta, QString* error)
{
    Ejecutable e;
    QProcess python;
    python.start(QStringLiteral(PYTHON), {QStringLiteral(LEER_PE), ruta});
    // A timeout after 60 seconds, a crash or a nonzero exit all end here, with Qt's process error
    // and the script's stderr written through error, which must not be null.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        *error = python.errorString() + "\n" + QString::fromLocal8Bit(python.readAllStandardError());
        return e;
    }
    // Output that is not a JSON object gives an empty object, which the valido check below
    // catches; missing keys read as 0 or empty.
    const QJsonObject pe = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    e.maquina = quint16(pe["maquina"].toInt());
    e.formato = quint16(pe["formato"].toInt());
    e.subsistema = quint16(pe["subsistema"].toInt());
    e.caracteristicas = quint16(pe["caracteristicas"].toInt());
    e.simbolos = quint32(pe["simbolos"].toInteger());
    for (const QJsonValue& seccion : pe["secciones"].toArray())
        e.secciones.append(seccion.toString());
    for (const QJsonValue& dll : pe["importaciones"].toArray())
        e.importaciones.append(dll.toString());
    for (const QJsonValue& valor : pe["recursos"].toArray()) {
        const QJsonObject recurso = valor.toObject();
        Recurso r;
        r.tipo = quint16(recurso["tipo"].toInt());
        // A name given as text goes to nombreTexto and leaves nombre at 0.
        if (recurso["nombre"].isString())
            r.nombreTexto = recurso["nombre"].toString();
        else
            r.nombre = quint16(recurso["nombre"].toInt());
        r.idioma = quint16(recurso["idioma"].toInt());
        // The resource data arrives as base64 text inside the JSON.
        r.datos = QByteArray::fromBase64(recurso["datos"].toString().toLatin1());
        e.recursos.append(r);
    }
    e.valido = !pe.isEmpty();
    if (!e.valido)
        *error = QStringLiteral("leer_pe.py no dio nada");
    return e;
}
