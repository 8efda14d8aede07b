#include "platform/win32/sys/testing/NativeInput.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"

#include <cstring>
#include <windows.h>

// After <windows.h>, whose types it uses.
#include <shlobj.h>

namespace {

bool PutOnClipboard(HWND owner, const std::string& utf8) {
    std::wstring wide;
    WidenUtf8(utf8.c_str(), wide);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr || !OpenClipboard(owner))
        return false;
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    return true;
}

constexpr wchar_t CTRL_V = 0x16; // the character Ctrl+V types

} // namespace

void TypeText(NativeWindow control, const std::string& utf8) {
    std::wstring wide;
    WidenUtf8(utf8.c_str(), wide);
    for (const wchar_t unit : wide)
        SendMessageW(Handle(control), WM_CHAR, unit, 1);
}

void PasteWithCtrlV(NativeWindow control, const std::string& utf8) {
    if (PutOnClipboard(Handle(control), utf8))
        SendMessageW(Handle(control), WM_CHAR, CTRL_V, 1);
}

void PasteFromMenu(NativeWindow control, const std::string& utf8) {
    if (PutOnClipboard(Handle(control), utf8))
        SendMessageW(Handle(control), WM_PASTE, 0, 0);
}

namespace {

void HandleWaitingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

void ClickAt(NativeWindow window, int x, int y) {
    PostMessageW(Handle(window), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(Handle(window), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    HandleWaitingMessages();
}

void PressMoveKey(NativeWindow window, ListMoveKey key) {
    constexpr WPARAM VIRTUAL_KEYS[] = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END};
    PostMessageW(Handle(window), WM_KEYDOWN, VIRTUAL_KEYS[static_cast<int>(key)], 1);
    HandleWaitingMessages();
}

void MinimiseWindow(NativeWindow window) {
    ShowWindow(Handle(window), SW_MINIMIZE);
    HandleWaitingMessages();
}

void DropFilesOn(NativeWindow window, const std::vector<std::string>& paths) {
    std::wstring list; // each path ends with a zero, the list with one more
    for (const std::string& path : paths)
        list += Widened(path) + L'\0';
    list += L'\0';
    const std::size_t listBytes = list.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + listBytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), listBytes);
    GlobalUnlock(memory);
    PostMessageW(Handle(window), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    HandleWaitingMessages();
}
