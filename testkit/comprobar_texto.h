#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <string_view>

// Rules that every text the program shows must keep, checked on the UTF-8 constants of the engine.
namespace comprobar {

inline QString Decodificar(std::string_view utf8, bool* valido = nullptr)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString texto = decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (valido)
        *valido = !decoder.hasError();
    return texto;
}

// Length in characters (code points), which is how the texts are measured.
inline qsizetype Caracteres(std::string_view utf8)
{
    return Decodificar(utf8).size();
}

// Empty when the text keeps the rules; otherwise what is wrong with it.
inline QStringList Problemas(std::string_view utf8)
{
    QStringList problemas;
    bool valido = false;
    const QString texto = Decodificar(utf8, &valido);
    if (!valido)
        problemas << "UTF-8 no válido";
    if (texto.isEmpty())
        problemas << "texto vacío";
    for (const QChar c : texto) {
        if (c.unicode() > 0xFF)
            problemas << QString("carácter fuera de Latin-1: U+%1").arg(c.unicode(), 4, 16, QChar('0'));
        if (c == '\n' || c == '\r' || c == '\t')
            problemas << "salto de línea o tabulador";
        if (c == '&')
            problemas << "ampersand";
    }
    if (texto.startsWith(' ') || texto.endsWith(' '))
        problemas << "blanco al principio o al final";
    if (texto.contains("  "))
        problemas << "dos blancos seguidos";
    return problemas;
}

} // namespace comprobar
