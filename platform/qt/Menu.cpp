#include "platform/Menu.h"

// The window manager's system menu is out of reach of a Qt program: no menu object is ever
// handed out (GetSystemMenu gives nullptr), so there is nothing to append to.
bool CMenu::AppendMenu(UINT, UINT, const char*) {
    return false;
}
