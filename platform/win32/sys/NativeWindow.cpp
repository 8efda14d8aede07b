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

constexpr int NO_MORE_BOXES_BUTTON = 100;

// OK and a button of its own beside it: a task dialog, the system's box with buttons of any text.
NativeAnswer ShowNoticeOrNoMoreBoxes(HWND owner, const std::wstring& text,
                                     const std::wstring& caption) {
    const std::wstring noMoreText = Widened(NO_MORE_BOXES_TEXT);
    const TASKDIALOG_BUTTON noMore{NO_MORE_BOXES_BUTTON, noMoreText.c_str()};
    TASKDIALOGCONFIG box{};
    box.cbSize = sizeof box;
    box.hwndParent = owner;
    box.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    box.dwCommonButtons = TDCBF_OK_BUTTON;
    box.pszWindowTitle = caption.c_str();
    box.pszContent = text.c_str();
    box.cButtons = 1;
    box.pButtons = &noMore;
    box.nDefaultButton = IDOK;
    int pressed = IDOK;
    if (TaskDialogIndirect(&box, &pressed, nullptr, nullptr) != S_OK)
        return NativeAnswer::Ok;
    return pressed == NO_MORE_BOXES_BUTTON ? NativeAnswer::NoMoreBoxes : NativeAnswer::Ok;
}

} // namespace

void SetNativeText(NativeWindow window, const char* text) {
    std::wstring wide;
    WidenUtf8(text, wide);
    SetWindowTextW(Handle(window), wide.c_str());
}

std::string NativeText(NativeWindow window) {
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

void PostNativeQuit(int exitCode) {
    PostQuitMessage(exitCode);
}

int RunNativeMessagesUntilQuit() {
    MSG message{};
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
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return NarrowUtf16(path.c_str());
}

std::vector<std::string> NativeCommandLine() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> line;
    for (int i = 0; arguments != nullptr && i < count; ++i)
        line.push_back(NarrowUtf16(arguments[i]));
    LocalFree(arguments);
    return line;
}

NativeAnswer ShowNativeMessageBox(NativeWindow owner, const std::string& text,
                                  const std::string& caption, NativeBox kind) {
    const std::wstring wideText = Widened(text);
    const std::wstring wideCaption = Widened(caption);
    if (kind == NativeBox::NoticeOrNoMoreBoxes)
        return ShowNoticeOrNoMoreBoxes(Handle(owner), wideText, wideCaption);
    const UINT style = kind == NativeBox::Question ? MB_YESNO | MB_ICONQUESTION : MB_OK;
    switch (MessageBoxW(Handle(owner), wideText.c_str(), wideCaption.c_str(), style)) {
    case IDYES:
        return NativeAnswer::Yes;
    case IDNO:
        return NativeAnswer::No;
    default:
        return NativeAnswer::Ok;
    }
}
