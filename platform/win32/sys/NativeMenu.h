#pragma once
// A window's native system menu. Plain C++: texts are UTF-8.

#include "platform/win32/sys/NativeDialog.h"

#include <string>
#include <utility>
#include <vector>

// A menu handle (HMENU) where <windows.h> is not included.
using NativeMenu = void*;

// The system menu of the top-level window the window lies in; revert: back to the system's own.
NativeMenu NativeSystemMenu(NativeWindow window, bool revert);
// A separator, or an item with this command and text, at the end.
bool AppendNativeSeparator(NativeMenu menu);
bool AppendNativeItem(NativeMenu menu, unsigned command, const char* text);
// The items, each its command (0 for a separator) and text.
std::vector<std::pair<unsigned, std::string>> NativeMenuItems(NativeMenu menu);
