#include "platform/win32/sys/NativeEdit.h"

#include "platform/win32/sys/Utf16.h"

#include <algorithm>
#include <windows.h>

// After <windows.h>, whose types it uses.
#include <commctrl.h>

namespace {

// The messages by which a user's input reaches an edit field's text.
constexpr UINT USER_INPUT[] = {WM_CHAR,
                               WM_KEYDOWN,
                               WM_PASTE,
                               WM_UNDO,
                               EM_UNDO,
                               EM_REPLACESEL,
                               WM_CONTEXTMENU,
                               WM_IME_CHAR,
                               WM_IME_COMPOSITION,
                               WM_IME_ENDCOMPOSITION};

bool IsUserInput(UINT message) {
    return std::find(std::begin(USER_INPUT), std::end(USER_INPUT), message) != std::end(USER_INPUT);
}

std::wstring WideText(HWND edit) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return text;
}

// UTF-16 to characters; an unpaired surrogate stays one character of its own.
std::u32string Characters(std::wstring_view wide) {
    std::u32string text;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char32_t unit = wide[i];
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < wide.size() &&
                          wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000;
        text.push_back(pair ? 0x10000 + ((unit - 0xD800) << 10) + (wide[++i] - 0xDC00) : unit);
    }
    return text;
}

std::wstring Utf16(std::u32string_view text) {
    std::wstring wide;
    for (const char32_t c : text) {
        if (c < 0x10000) {
            wide.push_back(static_cast<wchar_t>(c));
            continue;
        }
        wide.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
        wide.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    return wide;
}

// The cursor, in characters of the text.
std::size_t CursorOf(HWND edit, std::wstring_view wide) {
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    return Characters(wide.substr(0, std::min<std::size_t>(end, wide.size()))).size();
}

void ShowTip(HWND edit, const std::string& tip) {
    std::wstring text;
    WidenUtf8(tip.c_str(), text);
    EDITBALLOONTIP balloon{sizeof balloon, L"", text.c_str(), TTI_NONE};
    MessageBeep(MB_OK);
    SendMessageW(edit, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&balloon));
}

void ApplyVerdict(HWND edit, const NativeEditVerdict& verdict, std::u32string_view after) {
    if (verdict.text != after) {
        const std::wstring wide = Utf16(verdict.text);
        DefSubclassProc(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        const auto cursor = static_cast<WPARAM>(
            Utf16(std::u32string_view(verdict.text).substr(0, verdict.cursor)).size());
        SendMessageW(edit, EM_SETSEL, cursor, static_cast<LPARAM>(cursor));
    }
    if (!verdict.tip.empty())
        ShowTip(edit, verdict.tip);
}

LRESULT CALLBACK JudgedEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR judge) {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(edit, JudgedEditProc, 1);
    if (!IsUserInput(message))
        return DefSubclassProc(edit, message, wParam, lParam);
    const std::u32string before = Characters(WideText(edit));
    const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    const std::wstring wideAfter = WideText(edit);
    const std::u32string after = Characters(wideAfter);
    if (after != before) {
        const NativeEditVerdict verdict = reinterpret_cast<NativeEditJudge>(judge)(
            edit, before, after, CursorOf(edit, wideAfter));
        ApplyVerdict(edit, verdict, after);
    }
    return result;
}

} // namespace

void JudgeUserEdits(NativeWindow edit, NativeEditJudge judge) {
    // The layer's limit counts characters; the native one, which counts UTF-16 units, is lifted.
    SendMessageW(static_cast<HWND>(edit), EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(static_cast<HWND>(edit), JudgedEditProc, 1,
                      reinterpret_cast<DWORD_PTR>(judge));
}
