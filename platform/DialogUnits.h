#pragma once
// Dialog units: the measure of dialog templates, tied to the dialog's font. One horizontal unit is
// a quarter of the font's average character width, one vertical unit an eighth of its height.
// No window system inside.

#include "platform/Types.h"

// The dialog font's average character width and height in pixels.
struct DialogBaseUnits {
    int x;
    int y;
};

// The average character width from the width in pixels of the 52 letters A-Z and a-z together,
// rounded as dialog units define it.
int AverageCharWidth(int widthOfLetters);

// A rectangle in dialog units to pixels, each edge rounded to the nearest pixel: both edges are
// mapped, so neighbouring controls meet.
CRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);
