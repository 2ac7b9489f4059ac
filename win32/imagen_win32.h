#pragma once

#include <windows.h>

#include <string>

// The picture kept as a resource of that name (a GIF, named after its control), decoded by OLE
// as every Windows can. Throws when it cannot be read; the caller deletes the bitmap.
HBITMAP CargarImagen(const std::wstring& nombre);
