#pragma once
// For tests: what Windows reports about a native dialog and its controls, read through the system
// as a user's tools would see them.

#include "platform/win32/sys/NativeDialog.h"
#include "platform/win32/sys/NativeWindow.h"

#include <functional>
#include <string>
#include <vector>

struct NativeChild {
    NativeWindow window;
    std::string windowClass;
    int id;
    std::string text; // UTF-8
    bool visible, enabled, tabStop;
    NativeRect rect; // pixels in the dialog's client area
};

// The dialog's control with this number, nullptr when there is none.
NativeWindow ControlOf(NativeWindow dialog, int id);
// The dialog's child windows in creation order.
std::vector<NativeChild> ChildrenOf(NativeWindow dialog);
// A rectangle in the dialog's dialog units, in pixels of its client area (MapDialogRect).
NativeRect DialogUnitsOf(NativeWindow dialog, int x, int y, int cx, int cy);
// True when part of the window waits to be painted.
bool WaitsForPaint(NativeWindow window);
// Posts a key press to the window, as the keyboard would; true when it still waits in the queue.
void PostKeyPress(NativeWindow window, unsigned virtualKey);
bool KeyPressWaits();
// The control Tab moves to from `from` (GetNextDlgTabItem).
NativeWindow NextTabStop(NativeWindow dialog, NativeWindow from);
// A report list's rows as the list view shows them (a virtual list asks its dialog for each).
int ListViewRowCount(NativeWindow list);
std::string ListViewCell(NativeWindow list, int row, int column);
// The row's rectangle in the list's client area.
NativeRect ListViewRowRect(NativeWindow list, int row);
// Marks the whole window as waiting to be painted and sends it WM_PAINT, as the system does (a
// minimised window has no client area that could wait for painting under Wine).
void SendPaint(NativeWindow window);
// Whether the system hands files dropped on the window to it (WS_EX_ACCEPTFILES).
bool AcceptsDroppedFiles(NativeWindow window);

// Runs `after` once, when everything else has handled the window's last message (WM_NCDESTROY):
// the handle still names the window then, so what is left of it can be read.
void AfterDestruction(NativeWindow window, std::function<void()> after);
