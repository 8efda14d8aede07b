#include "platform/win32/testing/ModalWatcher.h"

#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/ModalWatch.h"

#include <utility>

namespace ModalWatcher {

namespace {

std::vector<Handler*> g_handlers;
std::vector<CString> g_unscripted;

// An answer ends its dialog within this time, or counts as none.
constexpr unsigned ANSWER_MILLISECONDS = 5000;

bool IsGone(NativeWindow dialog) {
    return !IsNativeVisible(dialog);
}

void Handle(NativeWindow dialog) {
    if (g_handlers.empty()) {
        g_unscripted.emplace_back(NativeText(dialog));
        ForceCloseDialog(dialog);
        return;
    }
    Handler* handler = g_handlers.back();
    // An answer that did not end the dialog would leave the test waiting for ever.
    if (!handler->Answer(dialog) || !HandleInputUntil(IsGone, dialog, ANSWER_MILLISECONDS)) {
        handler->Unexpected(dialog);
        ForceCloseDialog(dialog);
    }
}

} // namespace

void Install() {
    WatchModalDialogs(Handle);
}

void PushHandler(Handler* handler) {
    g_handlers.push_back(handler);
}

void PopHandler(Handler* handler) {
    std::erase(g_handlers, handler);
}

std::vector<CString> TakeUnscripted() {
    return std::exchange(g_unscripted, {});
}

} // namespace ModalWatcher
