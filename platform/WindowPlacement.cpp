#include "platform/WindowPlacement.h"

#include <algorithm>

namespace {

// The start of a span of `size` centred on [overStart, overEnd), moved into [first, last).
int PlaceSpan(int overStart, int overEnd, int size, int first, int last) {
    const int centred = overStart + (overEnd - overStart - size) / 2;
    // The far edge is pulled in first, so that the near edge wins when the span is too large.
    return std::max(first, std::min(centred, last - size));
}

} // namespace

CRect CentredWindowPlace(const CRect& over, int width, int height, const CRect& available) {
    const int left = PlaceSpan(over.left, over.right, width, available.left, available.right);
    const int top = PlaceSpan(over.top, over.bottom, height, available.top, available.bottom);
    return CRect{left, top, left + width, top + height};
}
