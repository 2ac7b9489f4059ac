/*
 * Loads a bitmap and an icon from the executable's own resources, throwing runtime_error whenever
 * one is missing or malformed. CargarIcono reads an .ico file stored as raw data through Recurso
 * and Leer. It chooses the directory entry for the asked width and builds the icon from that
 * image's bytes.
 */
#include "imagen_win32.h"

#include <cstring>
#include <stdexcept>

namespace {

struct Datos {
    const BYTE* bytes;
    DWORD tamano;
};

Datos Recurso(const std::wstring& nombre, LPCWSTR tipo)
{
    HMODULE modulo = GetModuleHandleW(nullptr);
    HRSRC recurso = FindResourceW(modulo, nombre.c_str(), tipo);
    HGLOBAL cargado = recurso ? LoadResource(modulo, recurso) : nullptr;
    const void* datos = cargado ? LockResource(cargado) : nullptr;
    if (!datos)
        throw std::runtime_error("no se encuentra el recurso");
    return {static_cast<const BYTE*>(datos), SizeofResource(modulo, recurso)};
}

template <typename T> T Leer(const Datos& d, DWORD donde)
{
    // Testing donde first keeps the subtraction from wrapping. Example: with 20 bytes, a DWORD at
    // offset 18 has only 2 bytes left, so it throws.
    if (donde > d.tamano || d.tamano - donde < sizeof(T))
        throw std::runtime_error("el icono está incompleto");
    T valor;
    std::memcpy(&valor, d.bytes + donde, sizeof valor);
    return valor;
}

} // namespace

HBITMAP CargarImagen(const std::wstring& nombre)
{
    auto mapa = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), nombre.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!mapa)
        throw std::runtime_error("no se pudo cargar la imagen");
    return mapa;
}

HICON CargarIcono(const std::wstring& nombre, int tamano)
{
    // An .ico file: a 6-byte header whose last field counts the images, then a 16-byte entry for
    // each: width (0 for 256), height, colours, reserved, planes, bits, size, offset.
    const Datos ico = Recurso(nombre, RT_RCDATA);
    const WORD imagenes = Leer<WORD>(ico, 4);
    // The type field at offset 2 is 1 for icons, so a cursor file's 2 is rejected.
    if (Leer<WORD>(ico, 2) != 1 || imagenes == 0)
        throw std::runtime_error("no es un icono");
    // When no entry has the asked width, the first entry is used.
    DWORD elegida = 6;
    for (WORD i = 0; i < imagenes; ++i) {
        const DWORD entrada = 6 + 16u * i;
        const int ancho = Leer<BYTE>(ico, entrada) ? Leer<BYTE>(ico, entrada) : 256;
        if (ancho == tamano) {
            elegida = entrada;
            break;
        }
    }
    const DWORD tamanoImagen = Leer<DWORD>(ico, elegida + 8);
    const DWORD inicio = Leer<DWORD>(ico, elegida + 12);
    if (inicio > ico.tamano || ico.tamano - inicio < tamanoImagen)
        throw std::runtime_error("el icono está incompleto");
    // TRUE asks for an icon rather than a cursor, and the two tamano arguments set the size of the
    // icon made.
    HICON icono = CreateIconFromResourceEx(
        const_cast<BYTE*>(ico.bytes + inicio), tamanoImagen, TRUE, 0x00030000, tamano, tamano, LR_DEFAULTCOLOR);
    if (!icono)
        throw std::runtime_error("no se pudo crear el icono");
    return icono;
}
