#pragma once
// CMenu: a window's menu. On this platform no system menu can be reached (GetSystemMenu gives
// nullptr), so a menu only exists to be asked for.

#include "platform/Types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu {
public:
    bool AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const char* lpszNewItem = nullptr);
};
