#pragma once
// The window handle behind a NativeWindow (a void* on the plain side), for the sources of this
// folder.

#include <windows.h>

inline HWND Handle(void* window) {
    return static_cast<HWND>(window);
}
