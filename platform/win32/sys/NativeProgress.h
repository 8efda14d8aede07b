#pragma once
// A native progress bar shown on a scale of its own pixels. Plain C++.

#include "platform/win32/sys/NativeDialog.h"

// The width of the bar's inside in pixels: the finest step it can show.
int NativeBarPixels(NativeWindow bar);
// How many of those pixels the bar shows filled.
int NativeBarFilled(NativeWindow bar);
// Shows `filled` of `pixels` filled, painted at once without handling input.
void ShowNativeBar(NativeWindow bar, int pixels, int filled);
