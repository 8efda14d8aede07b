#include "platform/win32/sys/testing/NativeInput.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/testing/ModalWatch.h"
#include "platform/win32/sys/testing/NativeInspect.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <vector>
#include <windows.h>

// After <windows.h>, whose types they use.
#include <commctrl.h>
#include <imm.h>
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

void PostKeyStroke(NativeWindow control, unsigned virtualKey) {
    PostMessageW(Handle(control), WM_KEYDOWN, virtualKey, 1);
    PostMessageW(Handle(control), WM_KEYUP, virtualKey, 0xC0000001);
}

void PostTabKey(NativeWindow control) {
    PostKeyStroke(control, VK_TAB);
}

void PostClick(NativeWindow button) {
    PostMessageW(Handle(button), BM_CLICK, 0, 0);
}

void PostSystemCommand(NativeWindow window, unsigned command) {
    PostMessageW(Handle(window), WM_SYSCOMMAND, command, 0);
}

void PostCloseBox(NativeWindow window) {
    PostSystemCommand(window, SC_CLOSE);
}

// WM_SETTEXT carries its text to another process too.
void TypeFileName(NativeWindow fileDialog, const std::string& utf8) {
    SendMessageW(Handle(FileNameFieldOf(fileDialog)), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(Widened(utf8).c_str()));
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
    HandleWaitingInput();
}

struct NamedKey {
    const char* name;
    UINT virtualKey;
    bool extended; // a key of the extended block, such as the keypad's Enter
};

constexpr NamedKey NAMED_KEYS[] = {
    {"Return", VK_RETURN, false}, {"Enter", VK_RETURN, true}, {"Escape", VK_ESCAPE, false},
    {"Tab", VK_TAB, false},       {"Space", VK_SPACE, false}, {"Backspace", VK_BACK, false},
    {"Delete", VK_DELETE, true},  {"Up", VK_UP, true},        {"Down", VK_DOWN, true},
    {"Left", VK_LEFT, true},      {"Right", VK_RIGHT, true},  {"Home", VK_HOME, true},
    {"End", VK_END, true},        {"PageUp", VK_PRIOR, true}, {"PageDown", VK_NEXT, true},
    {"PgUp", VK_PRIOR, true},     {"PgDown", VK_NEXT, true},  {"F4", VK_F4, false},
};

constexpr struct {
    const char* prefix;
    UINT virtualKey;
} MODIFIERS[] = {{"Ctrl+", VK_CONTROL}, {"Shift+", VK_SHIFT}, {"Alt+", VK_MENU}};

// The key's code, or 0: a named key, or a letter or digit by its own key.
UINT VirtualKeyOf(const std::string& name, bool& extended) {
    for (const NamedKey& key : NAMED_KEYS)
        if (name == key.name) {
            extended = key.extended;
            return key.virtualKey;
        }
    extended = false;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
    return 0;
}

// The modifiers stay down in the thread's key state while the key's messages are handled, as
// the system keeps them for keys the keyboard gives.
void HoldModifiers(const std::vector<UINT>& held) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    for (const UINT key : {VK_CONTROL, VK_SHIFT, VK_MENU, VK_LCONTROL, VK_LSHIFT, VK_LMENU})
        state[key] = 0;
    for (const UINT key : held)
        state[key] = 0x80;
    SetKeyboardState(state);
}

// One press: WM_KEYDOWN and WM_KEYUP (their SYS forms with Alt), the characters they type made
// from them as the keyboard's are; a character alone (such as "/") is typed as it is.
bool PressNamedKey(std::string name) {
    std::vector<UINT> held;
    for (bool found = true; found;) {
        found = false;
        for (const auto& modifier : MODIFIERS)
            if (name.size() > std::strlen(modifier.prefix) && name.rfind(modifier.prefix, 0) == 0) {
                held.push_back(modifier.virtualKey);
                name.erase(0, std::strlen(modifier.prefix));
                found = true;
            }
    }
    bool extended = false;
    const UINT key = VirtualKeyOf(name, extended);
    if (key == 0 && held.empty() && !name.empty() && name != " ") {
        PostTyping(name);
        return true;
    }
    if (key == 0)
        return false;
    const bool alt = std::find(held.begin(), held.end(), VK_MENU) != held.end();
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM flags = scan | (extended ? 1 << 24 : 0) | (alt ? 1 << 29 : 0) | 1;
    HWND focus = GetFocus();
    HoldModifiers(held);
    PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags);
    HandleWaitingMessages();
    PostMessageW(GetFocus() ? GetFocus() : focus, alt ? WM_SYSKEYUP : WM_KEYUP, key,
                 flags | 0xC0000000);
    HandleWaitingMessages();
    HoldModifiers({});
    return true;
}

} // namespace

struct ButtonMessages {
    UINT down, up;
    WPARAM held;
};

constexpr ButtonMessages BUTTON_MESSAGES[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
};

void ClickAt(NativeWindow window, int x, int y, NativeButton button) {
    const ButtonMessages& messages = BUTTON_MESSAGES[static_cast<int>(button)];
    PostMessageW(Handle(window), messages.down, messages.held, MAKELPARAM(x, y));
    PostMessageW(Handle(window), messages.up, 0, MAKELPARAM(x, y));
    HandleWaitingMessages();
}

void ClickCentre(NativeWindow window, NativeButton button) {
    RECT client{};
    GetClientRect(Handle(window), &client);
    ClickAt(window, client.right / 2, client.bottom / 2, button);
}

void PostTyping(const std::string& utf8) {
    for (const wchar_t unit : Widened(utf8)) {
        PostMessageW(GetFocus(), WM_CHAR, unit, 1);
        HandleWaitingMessages();
    }
}

bool PressNamedKeys(const std::string& sequence) {
    std::istringstream names(sequence);
    for (std::string name; names >> name;)
        if (!PressNamedKey(name))
            return false;
    return true;
}

bool PutTextOnClipboard(const std::string& utf8) {
    return PutOnClipboard(nullptr, utf8);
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

bool PickFromDropDown(NativeWindow combo, int index) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(Handle(combo), &info))
        return false;
    ClickCentre(combo); // opens the list
    RECT item{};
    if (!IsWindowVisible(info.hwndList) ||
        SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
        SendMessageW(Handle(combo), CB_SHOWDROPDOWN, FALSE, 0);
        return false;
    }
    SendMessageW(info.hwndList, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    const int x = (item.left + item.right) / 2;
    const int y = (item.top + item.bottom) / 2;
    PostMessageW(info.hwndList, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    ClickAt(info.hwndList, x, y);
    const bool closed = !IsWindowVisible(info.hwndList);
    if (!closed)
        SendMessageW(Handle(combo), CB_SHOWDROPDOWN, FALSE, 0);
    return closed;
}

namespace {

// The context menu's item to pick, and whether it was there; read by the timer that runs inside
// the menu's own loop.
struct MenuPick {
    std::wstring item;
    bool picked = false;
    DWORD openedAt = 0;
    DWORD pressedAt = 0;
};
MenuPick g_menuPick;

BOOL CALLBACK StopAtMenu(HWND window, LPARAM found) {
    wchar_t name[8] = {};
    GetClassNameW(window, name, 8);
    if (lstrcmpW(name, L"#32768") != 0 || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The underlined letter of the enabled item whose text, "&" left out, starts with the wanted
// one; 0 when there is none.
wchar_t MnemonicOf(HMENU menu, const std::wstring& wanted) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
        std::wstring shown(text);
        const std::size_t mark = shown.find(L'&');
        std::erase(shown, L'&');
        const bool enabled =
            (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) == 0;
        if (shown.rfind(wanted, 0) == 0 && enabled && mark + 1 < std::wcslen(text))
            return text[mark + 1];
    }
    return 0;
}

// Picks the item once the menu shows; ends a menu that stays open longer than a second.
// Presses the item's key while the menu shows, again every 150 ms: the first menu of a process
// takes a key as none until its loop has settled. A menu still open after a second is closed.
void CALLBACK PickInOpenMenu(HWND, UINT, UINT_PTR, DWORD) {
    HWND window = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), StopAtMenu, reinterpret_cast<LPARAM>(&window));
    if (window == nullptr)
        return;
    const DWORD now = GetTickCount();
    if (g_menuPick.openedAt == 0)
        g_menuPick.openedAt = now;
    if (now - g_menuPick.openedAt > 1000) {
        EndMenu();
        return;
    }
    if (g_menuPick.pressedAt != 0 && now - g_menuPick.pressedAt < 150)
        return;
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    const wchar_t key = menu ? MnemonicOf(menu, g_menuPick.item) : 0;
    if (key == 0) {
        EndMenu();
        return;
    }
    // The item's underlined letter, as the keyboard picks it in an open menu.
    PostMessageW(window, WM_CHAR, key, 1);
    g_menuPick.pressedAt = now;
    g_menuPick.picked = true;
}

} // namespace

bool PickFromContextMenu(NativeWindow window, const std::string& item) {
    g_menuPick = {Widened(item)};
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, PickInOpenMenu);
    ClickCentre(window, NativeButton::Right);
    KillTimer(nullptr, timer);
    HandleWaitingMessages();
    return g_menuPick.picked;
}

void ScrollListViewTo(NativeWindow list, int row) {
    SendMessageW(Handle(list), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

std::string HoverListCell(NativeWindow list, int row, int column) {
    HWND window = Handle(list);
    ScrollListViewTo(list, row);
    RECT cell{};
    cell.top = column;
    cell.left = LVIR_LABEL;
    SendMessageW(window, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
    POINT centre{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    // The pointer itself rests there too: the list watches for it leaving.
    ClientToScreen(window, &centre);
    SetCursorPos(centre.x, centre.y);
    // The move is the list's before any tip is read: a tip of the cell before may still show.
    HandleWaitingMessages();
    HandleInputUntil([](NativeWindow shown) { return !ShownTipText(shown).empty(); }, list, 1000);
    return ShownTipText(list);
}

void CommitComposition(const std::string& utf8) {
    HWND focus = GetFocus();
    HIMC context = ImmGetContext(focus);
    if (context == nullptr)
        return;
    const std::wstring text = Widened(utf8);
    ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(text.c_str()),
                             static_cast<DWORD>(text.size() * sizeof(wchar_t)), nullptr, 0);
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(focus, context);
    HandleWaitingMessages();
}

void AskToClose(NativeWindow window) {
    PostCloseBox(window);
    HandleWaitingMessages();
}
