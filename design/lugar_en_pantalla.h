#pragma once

#include "diseno.h"

#include <span>

namespace diseno {

// Where a window's frame goes so that it is whole on a screen: where it already is whole in a
// work area (a screen without its panels), unchanged; otherwise moved the least that brings it
// into the work area it overlaps most (the nearest one where it overlaps none). Where the frame is
// larger than that area, its top-left corner stays in, so that the title bar can be reached.
// With no work area at all, the frame stays where it is.
Rect LugarEnPantalla(const Rect& marco, std::span<const Rect> areas);

} // namespace diseno
