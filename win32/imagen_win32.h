#pragma once

#include <windows.h>

#include <string>

// The designs' pictures and icons, kept as resources named after the control or the window that
// shows them. Each throws when its resource cannot be read.

// A picture: a bitmap resource (made from the design's GIF at build time), loaded with the
// system's own call. The caller deletes the bitmap.
HBITMAP CargarImagen(const std::wstring& nombre);

// A window's own icon: the design's icon file kept as raw data (not an icon group, so that the
// executable's one icon group is the program's), its image of that size, or else its first,
// made into an icon. The caller destroys the icon.
HICON CargarIcono(const std::wstring& nombre, int tamano);
