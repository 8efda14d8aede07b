#pragma once
// For tests: input reaching a native control the way the keyboard and the clipboard deliver it.

#include "platform/ListNavigation.h"
#include "platform/win32/sys/NativeDialog.h"

#include <string>
#include <vector>

// Each character as the keyboard gives it (WM_CHAR, a surrogate pair as two).
void TypeText(NativeWindow control, const std::string& utf8);
// Puts the text on the clipboard, then pastes it with Ctrl+V.
void PasteWithCtrlV(NativeWindow control, const std::string& utf8);
// Puts the text on the clipboard, then pastes it as the context menu's "Paste" does (WM_PASTE).
void PasteFromMenu(NativeWindow control, const std::string& utf8);
// A left-button click at the point of the window's client area, posted as the mouse gives it and
// handled with every message it causes.
void ClickAt(NativeWindow window, int x, int y);
// A move key's press (WM_KEYDOWN) posted to the window and handled with every message it causes.
void PressMoveKey(NativeWindow window, ListMoveKey key);
// Minimises the window as its minimise box does, and handles every message that causes.
void MinimiseWindow(NativeWindow window);
// Files dropped on the window as the shell drops them: WM_DROPFILES with a drop of the system's
// own (wide paths), posted and handled with every message it causes.
void DropFilesOn(NativeWindow window, const std::vector<std::string>& paths);
