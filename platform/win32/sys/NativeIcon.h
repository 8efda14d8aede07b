#pragma once
// The system's icons made from pixels, and a window's title-bar and task-switching icons.
// Plain C++.

#include "platform/win32/sys/NativeDialog.h"

#include <cstdint>
#include <vector>

// An icon handle (HICON) where <windows.h> is not included.
using NativeIcon = void*;

// An icon of width x height pixels, ARGB row by row from the top (alpha 0 is transparent);
// nullptr when the system refuses. It lives as long as the process.
NativeIcon MakeNativeIcon(int width, int height, const std::vector<std::uint32_t>& argb);
// The window's big (task switching) or small (title bar) icon.
void SetNativeWindowIcon(NativeWindow window, NativeIcon icon, bool big);
NativeIcon NativeWindowIcon(NativeWindow window, bool big);
// The icon's pixels as ARGB, row by row from the top, with its size; empty for nullptr.
std::vector<std::uint32_t> NativeIconPixels(NativeIcon icon, int& width, int& height);

// Painting the part of a window that waits for it, between BeginPaint and EndPaint.
struct NativePainting;
NativePainting* BeginNativePainting(NativeWindow window); // nullptr when the system refuses
void EndNativePainting(NativePainting* painting);
void* NativePaintingDevice(const NativePainting* painting); // the device context (HDC)
// Draws the icon at its own size with its top left corner at x, y of the window's client area.
bool DrawNativeIcon(NativePainting* painting, int x, int y, NativeIcon icon);
