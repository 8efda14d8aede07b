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

// Ctrl+A selects the whole text, as in every edit field of the system's since Windows Vista (the
// fields of Wine 8 take it as a character they refuse).
constexpr WPARAM CTRL_A = 0x01;

// User input being judged now, in any field of this thread.
int g_judging = 0;

// The property that holds a field's tip window, made when it first shows a tip.
constexpr const wchar_t* TIP_PROPERTY = L"Brisktune.Tip";

// The one tool of a field's tip: the whole field.
TTTOOLINFOW FieldTool(HWND edit) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = edit;
    tool.uId = reinterpret_cast<UINT_PTR>(edit);
    return tool;
}

// A balloon tool tip of the field's own, shown below it on request: the edit field's own balloon
// (EM_SHOWBALLOONTIP) shows nothing under Wine, and hides at times of its own.
HWND TipOf(HWND edit) {
    if (auto* tip = static_cast<HWND>(GetPropW(edit, TIP_PROPERTY)))
        return tip;
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_BALLOON | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                               edit, nullptr, GetModuleHandleW(nullptr), nullptr);
    TTTOOLINFOW tool = FieldTool(edit);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 400);
    SetPropW(edit, TIP_PROPERTY, tip);
    return tip;
}

void ShowTip(HWND edit, const std::string& text) {
    HWND tip = TipOf(edit);
    std::wstring wide = Widened(text);
    TTTOOLINFOW tool = FieldTool(edit);
    tool.lpszText = wide.data();
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    RECT field{};
    GetWindowRect(edit, &field);
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(field.left + 8, field.bottom));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    MessageBeep(MB_OK);
}

void HideTip(HWND edit) {
    auto* tip = static_cast<HWND>(GetPropW(edit, TIP_PROPERTY));
    if (tip == nullptr)
        return;
    TTTOOLINFOW tool = FieldTool(edit);
    SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

void ApplyVerdict(HWND edit, const NativeEditVerdict& verdict, std::u32string_view after) {
    if (verdict.text != after) {
        const std::wstring wide = Utf16(verdict.text);
        DefSubclassProc(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        const auto cursor = static_cast<WPARAM>(
            Utf16(std::u32string_view(verdict.text).substr(0, verdict.cursor)).size());
        SendMessageW(edit, EM_SETSEL, cursor, static_cast<LPARAM>(cursor));
    }
    // A change taken whole takes the tip of an earlier refusal away.
    if (verdict.tip.empty())
        HideTip(edit);
    else
        ShowTip(edit, verdict.tip);
}

LRESULT CALLBACK JudgedEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR judge) {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, JudgedEditProc, 1);
        RemovePropW(edit, TIP_PROPERTY); // the tip goes with the dialog that owns it
    }
    // Leaving the field, or a text of the program's, takes the tip away.
    if (message == WM_KILLFOCUS || message == WM_SETTEXT)
        HideTip(edit);
    // A message of the user's that the field handles by sending itself another (Ctrl+V sends
    // WM_PASTE) is judged once, as a whole: judged inside too, the outer judgement took the tip
    // of the inner one away.
    if (!IsUserInput(message) || g_judging > 0)
        return DefSubclassProc(edit, message, wParam, lParam);
    if (message == WM_CHAR && wParam == CTRL_A) {
        SendMessageW(edit, EM_SETSEL, 0, -1);
        return 0;
    }
    const std::u32string before = Characters(WideText(edit));
    ++g_judging;
    const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    --g_judging;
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
