/*
 * Callbacks wait in two maps, one keyed by timer number and one by window, until a thread timer or
 * the window's next WM_PAINT takes them out. Each entry is erased before its callback runs, so a
 * callback may itself ask for another. The maps have no lock and belong to the one thread whose
 * message loop delivers these messages.
 */
#include "platform/win32/sys/testing/NativeLater.h"

#include "platform/win32/sys/NativeHandle.h"

#include <map>
#include <windows.h>

// After <windows.h>, whose types it uses.
#include <commctrl.h>

namespace {

std::map<UINT_PTR, std::function<void()>>& Waiting() {
    static std::map<UINT_PTR, std::function<void()>> waiting;
    return waiting;
}

void CALLBACK RunLater(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer repeats until it is killed, so this comes before run(), which may itself handle
    // messages and let it fire again.
    KillTimer(nullptr, timer);
    const auto found = Waiting().find(timer);
    if (found == Waiting().end())
        return;
    const std::function<void()> run = std::move(found->second);
    Waiting().erase(found);
    run();
}

std::map<HWND, std::function<void()>>& PaintCalls() {
    static std::map<HWND, std::function<void()>> calls;
    return calls;
}

LRESULT CALLBACK CallInPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                             DWORD_PTR) {
    // WM_NCDESTROY is the last message of a window: its entry is dropped uncalled, so that a later
    // window with the same handle value does not inherit it.
    if (message == WM_PAINT || message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, CallInPaint, id);
        const auto found = PaintCalls().find(window);
        if (found != PaintCalls().end()) {
            const std::function<void()> call = std::move(found->second);
            PaintCalls().erase(found);
            if (message == WM_PAINT)
                call();
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

unsigned StartLater(int milliseconds, std::function<void()> run) {
    // Without a window, SetTimer ignores the 0 and makes up a new number, which becomes the key.
    const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), RunLater);
    Waiting()[timer] = std::move(run);
    return static_cast<unsigned>(timer);
}

void StopLater(unsigned number) {
    KillTimer(nullptr, number);
    Waiting().erase(number);
}

void RepaintCalling(NativeWindow window, std::function<void()> whenPainted) {
    PaintCalls()[Handle(window)] = std::move(whenPainted);
    // The same procedure and id do not add a second subclass, so asking again before the paint
    // only replaces the callback.
    SetWindowSubclass(Handle(window), CallInPaint, 1, 0);
    InvalidateRect(Handle(window), nullptr, TRUE);
}

void ForgetRepaintCall(NativeWindow window) {
    if (PaintCalls().erase(Handle(window)) > 0)
        RemoveWindowSubclass(Handle(window), CallInPaint, 1);
}
