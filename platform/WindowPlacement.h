#pragma once
// Where a window opens: centred over an area (its owner, or the screen), and kept inside the
// screen's available area, the part that task bars and panels leave free. No window system inside.

#include "platform/Types.h"

// The place of a window of width x height pixels (its frame), centred over `over` and moved into
// `available`: a window that fits lies wholly inside it; a larger one keeps its top-left corner,
// and so its title bar, at the area's top-left corner on that side.
CRect CentredWindowPlace(const CRect& over, int width, int height, const CRect& available);
