#pragma once
// CMenu: a window's system menu, as GetSystemMenu hands it out. On Linux no system menu can be
// reached (GetSystemMenu gives nullptr); on Windows items appended show in the window's menu and
// their commands arrive as WM_SYSCOMMAND.

#include "platform/Types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu {
public:
    bool AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const char* lpszNewItem = nullptr);
};
