/*
 * Reads and extends the system menu of the top-level window around a given one, turning texts from
 * UTF-8 to UTF-16 and back.
 */
#include "platform/win32/sys/NativeMenu.h"

#include "platform/win32/sys/Utf16.h"

#include <windows.h>

NativeMenu NativeSystemMenu(NativeWindow window, bool revert) {
    HWND topLevel = GetAncestor(static_cast<HWND>(window), GA_ROOT);
    // With TRUE, GetSystemMenu resets the menu and returns null, so a reverting call gives no
    // handle to append to.
    return GetSystemMenu(topLevel, revert ? TRUE : FALSE);
}

bool AppendNativeSeparator(NativeMenu menu) {
    return AppendMenuW(static_cast<HMENU>(menu), MF_SEPARATOR, 0, nullptr) != FALSE;
}

bool AppendNativeItem(NativeMenu menu, unsigned command, const char* text) {
    std::wstring wide;
    WidenUtf8(text ? text : "", wide);
    return AppendMenuW(static_cast<HMENU>(menu), MF_STRING, command, wide.c_str()) != FALSE;
}

std::vector<std::pair<unsigned, std::string>> NativeMenuItems(NativeMenu menu) {
    std::vector<std::pair<unsigned, std::string>> items;
    const int count = GetMenuItemCount(static_cast<HMENU>(menu));
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(static_cast<HMENU>(menu), static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        const UINT id = GetMenuItemID(static_cast<HMENU>(menu), i);
        // GetMenuItemID gives -1 for an item that opens a submenu, so that is listed with 0 too.
        items.emplace_back(id == static_cast<UINT>(-1) ? 0 : id, NarrowUtf16(text));
    }
    return items;
}
