/*
 * Converts dialog units to pixels in integer arithmetic.
 */
#include "platform/DialogUnits.h"

namespace {

// du * base / divisor, rounded to the nearest pixel.
int Scale(int dialogUnits, int base, int divisor) {
    const long long scaled = static_cast<long long>(dialogUnits) * base;
    // Division truncates toward zero, so half the divisor is added away from zero: -18 / 4 gives
    // -5, not -4.
    return static_cast<int>((scaled + (scaled >= 0 ? divisor / 2 : -divisor / 2)) / divisor);
}

} // namespace

int AverageCharWidth(int widthOfLetters) {
    // A width of 338 gives 13, twice the average, then 14 / 2 = 7.
    return (widthOfLetters / 26 + 1) / 2;
}

CRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    return CRect{Scale(x, units.x, 4), Scale(y, units.y, 8), Scale(x + cx, units.x, 4),
                 Scale(y + cy, units.y, 8)};
}
