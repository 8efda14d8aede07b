/*
 * Answers modal dialogs on the thread that shows them: a timer fires inside the dialog's own
 * message loop, and its tick hands the waiting dialog to the given function. The set of settled
 * dialogs keeps one from being answered twice. The pump here discards the watch's ticks, so they
 * take effect only in other loops, such as a modal dialog's. The shared state is plain globals
 * without a lock, so these functions belong on one thread.
 */
#include "platform/win32/sys/testing/ModalWatch.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/NativeMessages.h"

#include <set>
#include <windows.h>

namespace {

void (*g_answer)(NativeWindow) = nullptr;
UINT_PTR g_watchTimer = 0;
bool g_answering = false;
int g_pumping = 0; // HandleWaitingInput running, nested
// Dialogs not to answer, until they are gone: those answered already, and those on screen while
// the tests' own pump ran outside any handler (modeless ones, which no modal loop runs).
std::set<HWND> g_settled;

bool IsDialogClass(HWND window) {
    // The dialog class name has 6 characters. A longer name is cut to 7 and still differs.
    wchar_t name[8] = {};
    GetClassNameW(window, name, 8);
    return lstrcmpW(name, L"#32770") == 0;
}

BOOL CALLBACK StopAtWaitingDialog(HWND window, LPARAM found) {
    // A dialog disabled by a message box it opened is passed over; the box is the one that waits.
    if (!IsDialogClass(window) || !IsWindowVisible(window) || !IsWindowEnabled(window) ||
        g_settled.count(window) > 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The topmost dialog of the thread that waits for an answer, or nullptr.
HWND WaitingDialog() {
    // The system may reuse a handle, and a new dialog would then be passed over as settled.
    std::erase_if(g_settled, [](HWND window) { return !IsWindow(window); });
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), StopAtWaitingDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK WatchTick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_answering || g_answer == nullptr)
        return;
    HWND dialog = WaitingDialog();
    if (dialog == nullptr)
        return;
    g_settled.insert(dialog);
    // The answer may itself run a message loop; the flag makes ticks delivered there return at
    // once.
    g_answering = true;
    g_answer(dialog);
    g_answering = false;
}

bool IsWatchTick(const MSG& message) {
    return message.message == WM_TIMER && message.hwnd == nullptr && message.wParam == g_watchTimer;
}

bool IsGone(NativeWindow window) {
    return !IsWindow(Handle(window)) || !IsWindowVisible(Handle(window));
}

BOOL CALLBACK SettleShownDialog(HWND window, LPARAM) {
    if (IsDialogClass(window) && IsWindowVisible(window))
        g_settled.insert(window);
    return TRUE;
}

// The messages waiting now, without the watch's own ticks.
void Pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam)); // for the loop that waits for it
            return;
        }
        if (!IsWatchTick(message))
            HandleNativeMessage(message);
    }
}

} // namespace

void WatchModalDialogs(void (*answer)(NativeWindow dialog)) {
    if (g_watchTimer == 0)
        g_watchTimer = SetTimer(nullptr, 0, 20, WatchTick);
    // The timer is made once, but each call replaces the answer; nullptr pauses the watch.
    g_answer = answer;
}

void HandleWaitingInput() {
    // Only the outermost pump outside an answer settles dialogs: in a nested one, a dialog on
    // screen may be modal and still need its answer.
    if (g_pumping == 0 && !g_answering)
        EnumThreadWindows(GetCurrentThreadId(), SettleShownDialog, 0);
    ++g_pumping;
    Pump();
    --g_pumping;
}

void DropQuitRequest() {
    MSG message{};
    PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

bool HandleInputUntil(bool (*ended)(NativeWindow), NativeWindow window, unsigned milliseconds) {
    const DWORD start = GetTickCount();
    while (!ended(window)) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFFB to 5 is
        // 10.
        if (GetTickCount() - start > milliseconds)
            return false;
        HandleWaitingInput();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void ForceCloseDialog(NativeWindow dialog) {
    HWND window = Handle(dialog);
    // Escape comes first, as from a user, then the Cancel command, and EndDialog only for a dialog
    // that ignored both.
    PostMessageW(GetFocus() && IsChild(window, GetFocus()) ? GetFocus() : window, WM_KEYDOWN,
                 VK_ESCAPE, 1);
    HandleInputUntil(IsGone, dialog, 200);
    if (!IsGone(dialog)) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        HandleWaitingInput();
    }
    if (!IsGone(dialog))
        EndDialog(window, IDCANCEL);
}
