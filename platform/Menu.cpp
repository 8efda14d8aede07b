#include "platform/Menu.h"

// No menu object is ever handed out (GetSystemMenu gives nullptr), so there is nothing to append
// to.
bool CMenu::AppendMenu(UINT, UINT, const char*) {
    return false;
}
