/*
 * Wraps combo box messages, converting between the callers' UTF-8 and the control's UTF-16. No
 * state is kept here: each query asks the control, so an index holds only until items are inserted
 * before it. The comparisons touch no window.
 */
#include "platform/win32/sys/NativeComboBox.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

namespace {

std::wstring LowerCase(const std::string& text) {
    std::wstring wide;
    WidenUtf8(text.c_str(), wide);
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return wide;
}

} // namespace

int NativeItemCount(NativeWindow combo) {
    return static_cast<int>(SendMessageW(Handle(combo), CB_GETCOUNT, 0, 0));
}

std::string NativeItemText(NativeWindow combo, int index) {
    const LRESULT length = SendMessageW(Handle(combo), CB_GETLBTEXTLEN, index, 0);
    // Also the way out for index -1, so passing on NativeSelection's "none" gives an empty text.
    if (length == CB_ERR)
        return {};
    // CB_GETLBTEXTLEN leaves out the terminator that CB_GETLBTEXT writes: "abc" gives 3 and needs
    // 4.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(Handle(combo), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return NarrowUtf16(text.c_str());
}

int InsertNativeItem(NativeWindow combo, int index, const char* text) {
    std::wstring wide;
    WidenUtf8(text, wide);
    const LRESULT at =
        SendMessageW(Handle(combo), CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(wide.c_str()));
    // CB_ERR (-1) and CB_ERRSPACE (-2) both become -1.
    return at < 0 ? -1 : static_cast<int>(at);
}

int NativeSelection(NativeWindow combo) {
    const LRESULT selected = SendMessageW(Handle(combo), CB_GETCURSEL, 0, 0);
    return selected < 0 ? -1 : static_cast<int>(selected);
}

// CB_SETCURSEL sends the parent no CBN_SELCHANGE, so callers must follow up themselves.
void SelectNativeItem(NativeWindow combo, int index) {
    SendMessageW(Handle(combo), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Orders by UTF-16 code unit, not by locale: "Z" folds to "z" (0x7A) and sorts before "é" (0xE9).
int CompareIgnoringCase(const std::string& a, const std::string& b) {
    return LowerCase(a).compare(LowerCase(b));
}

// An empty prefix matches every text.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return LowerCase(text).starts_with(LowerCase(prefix));
}
