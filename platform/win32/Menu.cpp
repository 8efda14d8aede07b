// CMenu on Windows: each window's system menu, and items appended to it.
#include "platform/Menu.h"

#include "platform/Wnd.h"
#include "platform/win32/PerWindow.h"
#include "platform/win32/sys/NativeMenu.h"

namespace {

// The menu object handed out for a window, and the native menu behind it.
struct SystemMenu {
    CMenu menu;
    NativeMenu native = nullptr;
};

PerWindow<SystemMenu>& SystemMenus() {
    static PerWindow<SystemMenu> menus;
    return menus;
}

} // namespace

CMenu* CWnd::GetSystemMenu(bool revert) const {
    NativeMenu native = m_hWnd ? NativeSystemMenu(m_hWnd, revert) : nullptr;
    if (native == nullptr)
        return nullptr;
    SystemMenu& menu = SystemMenus()[m_hWnd];
    menu.native = native;
    return &menu.menu;
}

bool CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem) {
    const SystemMenu* menu =
        SystemMenus().FindIf([this](const SystemMenu& entry) { return &entry.menu == this; });
    if (menu == nullptr)
        return false;
    if ((nFlags & MF_SEPARATOR) != 0)
        return AppendNativeSeparator(menu->native);
    return AppendNativeItem(menu->native, nIDNewItem, lpszNewItem);
}
