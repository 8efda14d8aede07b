/*
 * Answers modal dialogs from a second thread, while the thread that opened them is held in their
 * message loop. Every factory ends in StartInTurn, whose thread waits for each dialog, notes its
 * caption and texts, and then calls the given answer. The notes go to a list held by a shared_ptr,
 * so a ModalAnswer can be moved while its thread runs. Caption, Texts and TextsOfEach join the
 * thread before they read the list, which is why it needs no lock.
 */
#include "platform/win32/sys/testing/ModalAnswer.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/testing/BoundedWait.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"

#include <utility>
#include <windows.h>

namespace {

HWND WaitForOwnDialog(unsigned seconds) {
    HWND dialog = nullptr;
    WaitUntil(
        [&dialog] {
            dialog = Handle(VisibleDialogOf(GetCurrentProcessId(), nullptr));
            return dialog != nullptr;
        },
        seconds);
    return dialog;
}

void Press(HWND dialog, int button) {
    // Posted, not sent, so this thread does not wait for the dialog's handler to return.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// After what was posted before has been handled: a dialog it ended is gone by then.
void PressLater(HWND dialog, int button) {
    Sleep(300);
    if (IsWindow(dialog))
        Press(dialog, button);
}

// Until the dialog is gone, bounded.
void WaitForClosed(HWND dialog, unsigned seconds) {
    WaitUntil([dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, seconds);
}

} // namespace

template <typename Answer>
ModalAnswer ModalAnswer::StartInTurn(unsigned seconds, std::size_t count, Answer answer) {
    ModalAnswer started;
    // The thread gets its own copies of what it needs, because it outlives this call.
    started.m_thread = std::thread([seen = started.m_seen, seconds, count, answer] {
        HWND previous = nullptr;
        for (std::size_t step = 0; step < count; ++step) {
            // In the first round there is no previous dialog and this returns at once. Later it
            // keeps the old dialog from being taken for the next one. It has its own time limit:
            // with 20 seconds, a step may wait 20 for the old dialog and 20 more for the new.
            WaitForClosed(previous, seconds);
            HWND dialog = WaitForOwnDialog(seconds);
            if (dialog == nullptr)
                return;
            // Noted before the answer is given, since the answer may close the dialog.
            Seen& noted = seen->emplace_back(Seen{NativeText(dialog), {}});
            for (const NativeChild& child : ChildrenOf(dialog))
                noted.texts.push_back(child.text);
            answer(dialog, step);
            previous = dialog;
        }
    });
    return started;
}

template <typename Answer> ModalAnswer ModalAnswer::Start(unsigned seconds, Answer answer) {
    return StartInTurn(seconds, 1, [answer](HWND dialog, std::size_t) { answer(dialog); });
}

ModalAnswer ModalAnswer::OpenFiles(std::string fileName, bool confirm, unsigned seconds) {
    return InTurn({{Step::Kind::OpenFiles, std::move(fileName), confirm}}, seconds);
}

ModalAnswer ModalAnswer::PressButton(int button, unsigned seconds) {
    return InTurn({{Step::Kind::PressButton, {}, true, button}}, seconds);
}

ModalAnswer ModalAnswer::InTurn(std::vector<Step> steps, unsigned seconds) {
    return StartInTurn(seconds, steps.size(), [steps](HWND dialog, std::size_t step) {
        // The index stays in range because steps.size() was passed as the count.
        const Step& answer = steps[step];
        if (answer.kind == Step::Kind::PressButton) {
            Press(dialog, answer.button);
            return;
        }
        TypeFileName(dialog, answer.fileName);
        PostMessageW(dialog, WM_COMMAND, answer.confirm ? IDOK : IDCANCEL, 0);
    });
}

ModalAnswer ModalAnswer::EscapeThenButton(int button, unsigned seconds) {
    return Start(seconds, [button](HWND dialog) {
        NativeWindow focus = FocusOfThreadOf(dialog);
        PostKeyStroke(focus ? focus : dialog, VK_ESCAPE);
        // If Escape ended the dialog, PressLater finds no window and presses nothing, so the
        // dialog's result tells which of the two took effect.
        PressLater(dialog, button);
    });
}

ModalAnswer ModalAnswer::CloseThenButton(int button, unsigned seconds) {
    return SystemCommandThenButton(SC_CLOSE, button, seconds);
}

ModalAnswer ModalAnswer::SystemCommandThenButton(unsigned command, int button, unsigned seconds) {
    return Start(seconds, [command, button](HWND dialog) {
        PostSystemCommand(dialog, command);
        PressLater(dialog, button);
    });
}

ModalAnswer::~ModalAnswer() {
    Wait();
}

void ModalAnswer::Wait() {
    // A thread already joined or moved away is not joinable, so waiting again is allowed.
    if (m_thread.joinable())
        m_thread.join();
}

std::string ModalAnswer::Caption() {
    Wait();
    return m_seen->empty() ? std::string() : m_seen->front().caption;
}

std::vector<std::string> ModalAnswer::Texts() {
    Wait();
    return m_seen->empty() ? std::vector<std::string>() : m_seen->front().texts;
}

std::vector<std::vector<std::string>> ModalAnswer::TextsOfEach() {
    Wait();
    std::vector<std::vector<std::string>> texts;
    for (const Seen& dialog : *m_seen)
        texts.push_back(dialog.texts);
    return texts;
}
