#include "acceso_directo.h"

#include <QtEndian>

namespace {

// The link's flags: which parts follow the header, in this order.
constexpr quint32 ConListaDeDestino = 0x1;
constexpr quint32 ConInformacion = 0x2;
constexpr quint32 ConNombre = 0x4;
constexpr quint32 ConRutaRelativa = 0x8;
constexpr quint32 ConCarpeta = 0x10;
constexpr quint32 ConArgumentos = 0x20;
constexpr quint32 ConIcono = 0x40;
constexpr quint32 EnUnicode = 0x80;
constexpr int TamanoCabecera = 0x4C;

class Lector {
public:
    explicit Lector(const QByteArray& datos)
        : m_datos(datos)
    {
    }
    bool Cabe(qsizetype desde, qsizetype cuantos) const
    {
        return desde >= 0 && cuantos >= 0 && desde + cuantos <= m_datos.size();
    }
    quint16 U16(qsizetype desde) const
    {
        return Cabe(desde, 2) ? qFromLittleEndian<quint16>(m_datos.constData() + desde) : 0;
    }
    quint32 U32(qsizetype desde) const
    {
        return Cabe(desde, 4) ? qFromLittleEndian<quint32>(m_datos.constData() + desde) : 0;
    }
    // A text ended by a zero, in the system's code page (Latin-1 for the names tested) or in UTF-16.
    QString Ansi(qsizetype desde) const
    {
        const qsizetype fin = Cabe(desde, 0) ? m_datos.indexOf('\0', desde) : -1;
        return fin < 0 ? QString() : QString::fromLatin1(m_datos.mid(desde, fin - desde));
    }
    QString Unicode(qsizetype desde, qsizetype caracteres) const
    {
        if (!Cabe(desde, caracteres * 2))
            return QString();
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(m_datos.constData() + desde), caracteres);
    }

private:
    const QByteArray& m_datos;
};

} // namespace

AccesoDirecto LeerAccesoDirecto(const QByteArray& lnk)
{
    AccesoDirecto acceso;
    const Lector l(lnk);
    if (l.U32(0) != TamanoCabecera)
        return acceso;
    const quint32 banderas = l.U32(0x14);
    qsizetype p = TamanoCabecera;
    if (banderas & ConListaDeDestino)
        p += 2 + l.U16(p);
    if (banderas & ConInformacion) {
        // LinkInfo: the local path, in Unicode where its header is long enough to say where.
        const quint32 tamano = l.U32(p);
        const quint32 cabecera = l.U32(p + 4);
        if (l.U32(p + 8) & 0x1) {
            if (cabecera >= 0x24) {
                const qsizetype desde = p + l.U32(p + 28);
                qsizetype n = 0;
                while (l.Cabe(desde + 2 * n, 2) && l.U16(desde + 2 * n) != 0)
                    ++n;
                acceso.destino = l.Unicode(desde, n);
            } else {
                acceso.destino = l.Ansi(p + l.U32(p + 16));
            }
            // The common path's suffix, empty for a local file.
            acceso.destino += l.Ansi(p + l.U32(p + 24));
        }
        p += tamano;
    }
    // The strings that follow, each its length in characters and then the characters.
    const int ancho = banderas & EnUnicode ? 2 : 1;
    for (const quint32 cual : {ConNombre, ConRutaRelativa, ConCarpeta, ConArgumentos, ConIcono}) {
        if (!(banderas & cual))
            continue;
        const quint16 caracteres = l.U16(p);
        if (!l.Cabe(p + 2, qsizetype(caracteres) * ancho))
            return acceso;
        const QString texto
            = ancho == 2 ? l.Unicode(p + 2, caracteres) : QString::fromLatin1(lnk.mid(p + 2, caracteres));
        // Some writers count the string's ending zero too (Wine does).
        if (cual == ConCarpeta)
            acceso.carpeta = QString(texto).remove(QChar(0));
        else if (cual == ConIcono)
            acceso.icono = QString(texto).remove(QChar(0));
        p += 2 + qsizetype(caracteres) * ancho;
    }
    acceso.valido = true;
    return acceso;
}
