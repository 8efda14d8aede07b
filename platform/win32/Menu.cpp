// CMenu on Windows: each window's system menu, and items appended to it.
#include "platform/Menu.h"

#include "platform/Wnd.h"
#include "platform/win32/sys/NativeMenu.h"

#include <map>

namespace {

// The menu object handed out for each window, and the native menu behind each object.
std::map<HWND, CMenu>& Menus() {
    static std::map<HWND, CMenu> menus;
    return menus;
}

std::map<const CMenu*, NativeMenu>& NativeMenus() {
    static std::map<const CMenu*, NativeMenu> natives;
    return natives;
}

} // namespace

CMenu* CWnd::GetSystemMenu(bool revert) const {
    NativeMenu native = m_hWnd ? NativeSystemMenu(m_hWnd, revert) : nullptr;
    if (native == nullptr)
        return nullptr;
    CMenu& menu = Menus()[m_hWnd];
    NativeMenus()[&menu] = native;
    return &menu;
}

bool CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem) {
    const auto native = NativeMenus().find(this);
    if (native == NativeMenus().end())
        return false;
    if ((nFlags & MF_SEPARATOR) != 0)
        return AppendNativeSeparator(native->second);
    return AppendNativeItem(native->second, nIDNewItem, lpszNewItem);
}
