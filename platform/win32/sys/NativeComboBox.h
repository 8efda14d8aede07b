#pragma once
// A native drop-down list's items and selection, and the comparison of texts with letter case
// ignored that places its items. Plain C++: texts are UTF-8.

#include "platform/win32/sys/NativeDialog.h"

#include <string>

int NativeItemCount(NativeWindow combo);
std::string NativeItemText(NativeWindow combo, int index); // "" out of range
// Inserts at the index and gives it; -1 when the list refuses.
int InsertNativeItem(NativeWindow combo, int index, const char* text);
int NativeSelection(NativeWindow combo);              // -1 for none
void SelectNativeItem(NativeWindow combo, int index); // -1: none

// Below 0, 0 or above 0 as a sorts before, with or after b, both folded to lower case.
int CompareIgnoringCase(const std::string& a, const std::string& b);
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix);
