/*
 * Reads and drives a progress bar control by messages, with its range set to a count of pixels.
 */
#include "platform/win32/sys/NativeProgress.h"

#include "platform/win32/sys/NativeHandle.h"

#include <windows.h>

// After <windows.h>, whose types it uses.
#include <commctrl.h>

int NativeBarPixels(NativeWindow bar) {
    RECT inside{};
    GetClientRect(Handle(bar), &inside);
    return inside.right - inside.left;
}

int NativeBarFilled(NativeWindow bar) {
    return static_cast<int>(SendMessageW(Handle(bar), PBM_GETPOS, 0, 0));
}

void ShowNativeBar(NativeWindow bar, int pixels, int filled) {
    // The range goes first, as the bar clamps a position to it, and only when changed, as setting
    // it redraws.
    if (SendMessageW(Handle(bar), PBM_GETRANGE, FALSE, 0) != pixels)
        SendMessageW(Handle(bar), PBM_SETRANGE32, 0, pixels);
    SendMessageW(Handle(bar), PBM_SETPOS, static_cast<WPARAM>(filled), 0);
    UpdateWindow(Handle(bar));
}
