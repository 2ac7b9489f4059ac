#include "imagen_win32.h"

#include <olectl.h>

#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// The resource's bytes in memory of their own, as a stream that frees that memory when released.
IStream* FlujoDelRecurso(const std::wstring& nombre, DWORD* tamano)
{
    HMODULE modulo = GetModuleHandleW(nullptr);
    HRSRC recurso = FindResourceW(modulo, nombre.c_str(), RT_RCDATA);
    HGLOBAL cargado = recurso ? LoadResource(modulo, recurso) : nullptr;
    const void* datos = cargado ? LockResource(cargado) : nullptr;
    if (!datos)
        throw std::runtime_error("no se encuentra la imagen");
    *tamano = SizeofResource(modulo, recurso);

    HGLOBAL memoria = GlobalAlloc(GMEM_MOVEABLE, *tamano);
    if (!memoria)
        throw std::bad_alloc();
    void* destino = GlobalLock(memoria);
    if (!destino) {
        GlobalFree(memoria);
        throw std::bad_alloc();
    }
    std::memcpy(destino, datos, *tamano);
    GlobalUnlock(memoria);
    IStream* flujo = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memoria, TRUE, &flujo))) {
        GlobalFree(memoria);
        throw std::runtime_error("no se pudo leer la imagen");
    }
    return flujo;
}

} // namespace

HBITMAP CargarImagen(const std::wstring& nombre)
{
    DWORD tamano = 0;
    IStream* flujo = FlujoDelRecurso(nombre, &tamano);
    IPicture* imagen = nullptr;
    const HRESULT leida
        = OleLoadPicture(flujo, static_cast<LONG>(tamano), FALSE, IID_IPicture, reinterpret_cast<void**>(&imagen));
    flujo->Release();
    if (FAILED(leida))
        throw std::runtime_error("no se pudo decodificar la imagen");
    // The picture object owns its bitmap: keep a copy of our own.
    OLE_HANDLE asa = 0;
    HBITMAP mapa = nullptr;
    if (SUCCEEDED(imagen->get_Handle(&asa)) && asa)
        mapa = static_cast<HBITMAP>(
            CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(asa)), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    imagen->Release();
    if (!mapa)
        throw std::runtime_error("no se pudo copiar la imagen");
    return mapa;
}
