#include "platform/win32/sys/testing/NativeInspect.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

#include <commctrl.h>
#include <iterator>
#include <utility>

namespace {

NativeRect RectInParent(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

std::string ClassNameOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return NarrowUtf16(name);
}

NativeChild ChildOf(HWND child) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    return {child,
            ClassNameOf(child),
            GetDlgCtrlID(child),
            NativeText(child),
            (style & WS_VISIBLE) != 0,
            (style & WS_DISABLED) == 0,
            (style & WS_TABSTOP) != 0,
            RectInParent(child)};
}

// Installed after the backend's own watchers, so it runs first and hands the message on to them
// before it looks.
LRESULT CALLBACK AfterDestructionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR after) {
    if (message != WM_NCDESTROY)
        return DefSubclassProc(window, message, wParam, lParam);
    RemoveWindowSubclass(window, AfterDestructionProc, id);
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    auto* run = reinterpret_cast<std::function<void()>*>(after);
    (*run)();
    delete run;
    return result;
}

} // namespace

NativeWindow ControlOf(NativeWindow dialog, int id) {
    return GetDlgItem(Handle(dialog), id);
}

std::vector<NativeChild> ChildrenOf(NativeWindow dialog) {
    std::vector<NativeChild> children;
    for (HWND child = GetWindow(Handle(dialog), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(ChildOf(child));
    return children;
}

NativeRect DialogUnitsOf(NativeWindow dialog, int x, int y, int cx, int cy) {
    RECT rect{x, y, x + cx, y + cy};
    MapDialogRect(Handle(dialog), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

bool WaitsForPaint(NativeWindow window) {
    return GetUpdateRect(Handle(window), nullptr, FALSE) != FALSE;
}

void PostKeyPress(NativeWindow window, unsigned virtualKey) {
    PostMessageW(Handle(window), WM_KEYDOWN, virtualKey, 1);
}

bool KeyPressWaits() {
    MSG message{};
    return PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) != FALSE;
}

NativeWindow NextTabStop(NativeWindow dialog, NativeWindow from) {
    return GetNextDlgTabItem(Handle(dialog), Handle(from), FALSE);
}

int ListViewRowCount(NativeWindow list) {
    return static_cast<int>(SendMessageW(Handle(list), LVM_GETITEMCOUNT, 0, 0));
}

std::string ListViewCell(NativeWindow list, int row, int column) {
    wchar_t text[512] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(Handle(list), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    return NarrowUtf16(text);
}

NativeRect ListViewRowRect(NativeWindow list, int row) {
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    SendMessageW(Handle(list), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&rect));
    return {rect.left, rect.top, rect.right, rect.bottom};
}

void SendPaint(NativeWindow window) {
    InvalidateRect(Handle(window), nullptr, TRUE);
    SendMessageW(Handle(window), WM_PAINT, 0, 0);
}

bool AcceptsDroppedFiles(NativeWindow window) {
    return (GetWindowLongPtrW(Handle(window), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

void AfterDestruction(NativeWindow window, std::function<void()> after) {
    auto* run = new std::function<void()>(std::move(after));
    static UINT_PTR next = 0;
    if (!SetWindowSubclass(Handle(window), AfterDestructionProc, ++next,
                           reinterpret_cast<DWORD_PTR>(run)))
        delete run;
}
