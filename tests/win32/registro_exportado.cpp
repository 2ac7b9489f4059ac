#include "registro_exportado.h"

#include <QStringList>

namespace {

// A .reg string's text, between its quotes: backslash escapes a backslash or a quote.
QString SinEscapes(QStringView texto)
{
    QString limpio;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'\\' && i + 1 < texto.size())
            ++i;
        limpio += texto[i];
    }
    return limpio;
}

// Where the closing quote of the string that starts after `desde` is.
qsizetype FinDeCadena(const QString& linea, qsizetype desde)
{
    for (qsizetype i = desde; i < linea.size(); ++i) {
        if (linea[i] == u'\\')
            ++i;
        else if (linea[i] == u'"')
            return i;
    }
    return -1;
}

// A value as the file writes it: a string between quotes, unescaped; any other type as it is.
QString Valor(const QString& escrito)
{
    if (escrito.size() >= 2 && escrito.startsWith(u'"') && escrito.endsWith(u'"'))
        return SinEscapes(QStringView(escrito).mid(1, escrito.size() - 2));
    return escrito;
}

} // namespace

ClavesRegistro LeerRegistroExportado(const QByteArray& archivo)
{
    ClavesRegistro claves;
    const QString texto
        = QString::fromUtf16(reinterpret_cast<const char16_t*>(archivo.constData()), archivo.size() / 2);
    QString clave;
    QString pendiente;
    for (QString linea : texto.split(u'\n')) {
        linea = linea.trimmed();
        if (linea.startsWith(QChar(0xFEFF)))
            linea.remove(0, 1);
        // Long values go on over lines that end with a backslash.
        if (!pendiente.isEmpty()) {
            linea = pendiente + linea;
            pendiente.clear();
        }
        if (linea.endsWith(u'\\') && !linea.startsWith(u'[')) {
            pendiente = linea.chopped(1);
            continue;
        }
        if (linea.startsWith(u'[') && linea.endsWith(u']')) {
            clave = linea.mid(1, linea.size() - 2);
            claves[clave];
        } else if (linea.startsWith(u'"') && !clave.isEmpty()) {
            const qsizetype fin = FinDeCadena(linea, 1);
            if (fin < 0 || fin + 1 >= linea.size() || linea[fin + 1] != u'=')
                continue;
            const QString nombre = SinEscapes(QStringView(linea).mid(1, fin - 1));
            claves[clave][nombre] = Valor(linea.mid(fin + 2));
        } else if (linea.startsWith(u"@=") && !clave.isEmpty()) {
            claves[clave][QString()] = Valor(linea.mid(2));
        }
    }
    return claves;
}
