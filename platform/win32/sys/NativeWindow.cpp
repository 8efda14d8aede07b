/*
 * Wraps window handles, the thread's message queue, the program's path and arguments, and the
 * system's message boxes for callers that don't include the Windows headers. Most functions pass
 * one call on to the system, with texts converted between UTF-8 and UTF-16 on the way. The larger
 * part is the message box: a thread hook is set before the box opens, adjusts it as it is
 * activated, and is removed once the box has been answered. The width it adjusts to comes from the
 * same caption measurement that callers can ask for.
 */
#include "platform/win32/sys/NativeWindow.h"

#include "platform/MessageBoxText.h"
#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/NativeMessages.h"
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

// After <windows.h>, whose types it uses.
#include <commctrl.h>
#include <shellapi.h>

namespace {

// Must differ from IDOK (1) and IDCANCEL (2), which the task dialog can report as well.
constexpr int NO_MORE_BOXES_BUTTON = 100;

// OK and a button of its own beside it: a task dialog, the system's box with buttons of any text.
NativeAnswer ShowNoticeOrNoMoreBoxes(HWND owner, const std::wstring& text,
                                     const std::wstring& caption) {
    // Both buttons are the box's own, so that OK comes first, as in every other box: a task
    // dialog puts its own buttons before the system's.
    const std::wstring noMoreText = Widened(NO_MORE_BOXES_TEXT);
    const TASKDIALOG_BUTTON buttons[] = {{IDOK, L"OK"}, {NO_MORE_BOXES_BUTTON, noMoreText.c_str()}};
    TASKDIALOGCONFIG box{};
    box.cbSize = sizeof box;
    box.hwndParent = owner;
    // Lets Escape and the close button end the box although it has no Cancel button. The dialog
    // then reports IDCANCEL, which the last line turns into Ok.
    box.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    box.pszWindowTitle = caption.c_str();
    box.pszContent = text.c_str();
    box.cButtons = 2;
    box.pButtons = buttons;
    box.nDefaultButton = IDOK;
    int pressed = IDOK;
    // A task dialog that could not be shown counts as answered with OK, so the caller goes on.
    if (TaskDialogIndirect(&box, &pressed, nullptr, nullptr) != S_OK)
        return NativeAnswer::Ok;
    return pressed == NO_MORE_BOXES_BUTTON ? NativeAnswer::NoMoreBoxes : NativeAnswer::Ok;
}

// The width a title bar needs for the window's caption beside its icon and buttons.
int CaptionWidth(HWND window) {
    // The caption's text, the small icon, three title bar buttons and four frame widths. With a
    // text of 200 pixels, an icon of 16, buttons of 36 and frames of 4, that is 200 + 16 + 108 +
    // 16 = 340.
    return NativeCaptionExtent(window).cx + GetSystemMetrics(SM_CXSMICON) +
           3 * GetSystemMetrics(SM_CXSIZE) + 4 * GetSystemMetrics(SM_CXFRAME);
}

// Widens the box to its caption's width, its controls moved along to stay centred.
void WidenToCaption(HWND box) {
    RECT frame{};
    GetWindowRect(box, &frame);
    // For a caption needing 340 pixels in a box 260 wide, 80 are missing: each control moves 40 to
    // the right, the box's left edge moves 40 to the left and its width grows by 80, so the box
    // keeps its centre on the screen.
    const int missing = CaptionWidth(box) - (frame.right - frame.left);
    if (missing <= 0)
        return;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        // GetWindowRect gives screen coordinates, but a child window is placed in its parent's
        // client coordinates.
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        // SWP_NOZORDER also keeps the order of the siblings, which the loop is walking through.
        SetWindowPos(child, nullptr, place.left + missing / 2, place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(box, nullptr, frame.left - missing / 2, frame.top,
                 frame.right - frame.left + missing, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// A message box of the system's, not one of the layer's dialogs.
bool IsSystemBox(HWND window) {
    // Room for the six characters compared, one more and the end. A longer class name is cut to
    // seven characters and so cannot match by its beginning alone.
    wchar_t name[8] = {};
    GetClassNameW(window, name, 8);
    return lstrcmpW(name, L"#32770") == 0 && !IsOwnNativeDialog(window);
}

// Its texts break words too long for a line, as an edit field does, instead of cutting them off
// at the right (a long path).
void BreakLongWords(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[8] = {};
        GetClassNameW(child, name, 8);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        // The type bits are compared as a whole, so only left-aligned texts are changed; a static
        // control showing an icon has another type and stays as it is.
        if (lstrcmpW(name, L"Static") == 0 && (style & SS_TYPEMASK) == SS_LEFT)
            SetWindowLongW(child, GWL_STYLE, style | SS_EDITCONTROL);
    }
}

// Runs when a window of the thread is about to be activated, when a box already has its controls
// and caption. A box can be activated repeatedly: by the second time no width is missing and the
// style bit is set, so nothing changes. The result of the next hook is passed on because a nonzero
// one would prevent the activation.
LRESULT CALLBACK FitBoxOnActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && IsSystemBox(reinterpret_cast<HWND>(wParam))) {
        WidenToCaption(reinterpret_cast<HWND>(wParam));
        BreakLongWords(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// While it lives, the message boxes this thread opens fit their caption and text: the system
// sizes them by their text and buttons alone, so a short text cut the caption in the title bar.
class BoxFitting {
public:
    BoxFitting()
        : m_hook(SetWindowsHookExW(WH_CBT, FitBoxOnActivation, nullptr, GetCurrentThreadId())) {}
    ~BoxFitting() { UnhookWindowsHookEx(m_hook); }
    // A copy would remove the same hook a second time.
    BoxFitting(const BoxFitting&) = delete;
    BoxFitting& operator=(const BoxFitting&) = delete;

private:
    HHOOK m_hook;
};

} // namespace

void SetNativeText(NativeWindow window, const char* text) {
    std::wstring wide;
    WidenUtf8(text, wide);
    SetWindowTextW(Handle(window), wide.c_str());
}

std::string NativeText(NativeWindow window) {
    // One more than the length, for the terminating null. The length may be reported larger than
    // the text is, so the conversion below stops at the null and not at the string's size.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle(window))) + 1, L'\0');
    GetWindowTextW(Handle(window), text.data(), static_cast<int>(text.size()));
    return NarrowUtf16(text.c_str());
}

bool ShowNative(NativeWindow window, bool show) {
    return ShowWindow(Handle(window), show ? SW_SHOW : SW_HIDE) != FALSE;
}

bool EnableNative(NativeWindow window, bool enable) {
    return EnableWindow(Handle(window), enable ? TRUE : FALSE) != FALSE;
}

bool IsNativeVisible(NativeWindow window) {
    return IsWindowVisible(Handle(window)) != FALSE;
}

bool IsNativeEnabled(NativeWindow window) {
    return IsWindowEnabled(Handle(window)) != FALSE;
}

bool IsNativeMinimized(NativeWindow window) {
    return IsIconic(GetAncestor(Handle(window), GA_ROOT)) != FALSE;
}

NativeSize NativeCaptionExtent(NativeWindow window) {
    HWND handle = Handle(window);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfCaptionFont.lfWeight = FW_BOLD;
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    HDC dc = GetDC(handle);
    HGDIOBJ old = SelectObject(dc, font);
    const std::wstring caption = Widened(NativeText(window));
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    // The font must be out of the device context before it is deleted, and the context is released
    // only after that.
    SelectObject(dc, old);
    ReleaseDC(handle, dc);
    DeleteObject(font);
    return {text.cx, text.cy};
}

NativeSize NativeClientSize(NativeWindow window) {
    RECT rect{};
    GetClientRect(Handle(window), &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

NativeRect NativeFrameOf(NativeWindow window) {
    RECT frame{};
    GetWindowRect(Handle(window), &frame);
    return {frame.left, frame.top, frame.right, frame.bottom};
}

NativeRect NativeWorkAreaOf(NativeWindow window) {
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in. MONITOR_DEFAULTTONEAREST finds a monitor
    // even for a window lying outside all of them.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(Handle(window), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right, work.bottom};
}

void MoveNative(NativeWindow window, int left, int top) {
    SetWindowPos(Handle(window), nullptr, left, top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PaintNativeNow(NativeWindow window) {
    UpdateWindow(Handle(window));
}

void PaintPendingNativeWindows() {
    MSG message{};
    // A WM_PAINT keeps coming back while its window has an invalid region, so the loop ends only
    // once each window's handler has validated its own.
    while (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_PAINT))
        DispatchMessageW(&message);
}

int NativeSystemMetric(int index) {
    return GetSystemMetrics(index);
}

int NativeControlId(NativeWindow window) {
    return GetDlgCtrlID(Handle(window));
}

NativeWindow NativeTopLevel(NativeWindow window) {
    return window != nullptr ? GetAncestor(Handle(window), GA_ROOT) : nullptr;
}

void DestroyNative(NativeWindow window) {
    DestroyWindow(Handle(window));
}

NativeWindow NativeControlOf(NativeWindow dialog, int id) {
    return GetDlgItem(Handle(dialog), id);
}

void FocusNative(NativeWindow window) {
    SetFocus(Handle(window));
}

void RunNativeSystemCommand(NativeWindow window, unsigned command) {
    SendMessageW(Handle(window), WM_SYSCOMMAND, command, 0);
}

void PostNativeQuit(int exitCode) {
    PostQuitMessage(exitCode);
}

int RunNativeMessagesUntilQuit() {
    MSG message{};
    // GetMessageW gives 0 for the quit request and -1 on an error; the comparison ends the loop on
    // both, where a plain truth test would go on after an error.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        HandleNativeMessage(message); // modeless dialogs get their keyboard too
    return static_cast<int>(message.wParam);
}

int TakeNativeQuit() {
    MSG message{};
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)
               ? static_cast<int>(message.wParam)
               : 0;
}

std::string OwnExecutablePath() {
    std::wstring path(32768, L'\0');
    // The call returns the number of characters written, to which the buffer is cut; on failure
    // that is 0 and the path comes out empty.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return NarrowUtf16(path.c_str());
}

std::vector<std::string> NativeCommandLine() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> line;
    for (int i = 0; arguments != nullptr && i < count; ++i)
        line.push_back(NarrowUtf16(arguments[i]));
    // The pointers and the texts they lead to are one block, freed by this one call after the
    // texts were copied. When splitting failed, the pointer is null, which LocalFree accepts, and
    // the list is empty.
    LocalFree(arguments);
    return line;
}

NativeAnswer ShowNativeMessageBox(NativeWindow owner, const std::string& text,
                                  const std::string& caption, NativeBox kind) {
    const std::wstring wideText = Widened(text);
    const std::wstring wideCaption = Widened(caption);
    // Set before either kind of box opens and kept until the function returns, as the hook has to
    // be there when the box is activated.
    const BoxFitting fitting;
    if (kind == NativeBox::NoticeOrNoMoreBoxes)
        return ShowNoticeOrNoMoreBoxes(Handle(owner), wideText, wideCaption);
    const UINT style = kind == NativeBox::Question ? MB_YESNO | MB_ICONQUESTION : MB_OK;
    switch (MessageBoxW(Handle(owner), wideText.c_str(), wideCaption.c_str(), style)) {
    case IDYES:
        return NativeAnswer::Yes;
    case IDNO:
        return NativeAnswer::No;
    default:
        // Also reached when MessageBoxW fails and returns 0: a question that could not be shown
        // counts as No.
        return kind == NativeBox::Question ? NativeAnswer::No : NativeAnswer::Ok;
    }
}
