/*
 * Converts between UTF-8 and UTF-16 in two calls each. The first measures the result in code
 * units, and the second fills a string of exactly that size. Empty input returns an empty string
 * without calling Windows.
 */
#include "texto_win32.h"

#include <windows.h>

std::wstring Ancho(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int largo = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), largo, nullptr, 0);
    std::wstring texto(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), largo, texto.data(), n);
    return texto;
}

std::string Utf8(std::wstring_view ancho)
{
    if (ancho.empty())
        return {};
    const int largo = static_cast<int>(ancho.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, ancho.data(), largo, nullptr, 0, nullptr, nullptr);
    std::string texto(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, ancho.data(), largo, texto.data(), n, nullptr, nullptr);
    return texto;
}
