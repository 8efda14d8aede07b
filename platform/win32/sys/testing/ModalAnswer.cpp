#include "platform/win32/sys/testing/ModalAnswer.h"

#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/testing/NativeInspect.h"

#include <chrono>
#include <utility>
#include <windows.h>

// After <windows.h>, whose types it uses.
#include <dlgs.h>

namespace {

// Stops the walk over the top-level windows at the first visible dialog ("#32770") of this process.
BOOL CALLBACK StopAtOwnDialog(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window) ||
        lstrcmpW(name, L"#32770") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND FindOwnDialog() {
    HWND found = nullptr;
    EnumWindows(StopAtOwnDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND WaitForOwnDialog(unsigned seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (HWND dialog = FindOwnDialog())
            return dialog;
        Sleep(20);
    }
    return nullptr;
}

// The name field of the explorer-style dialog: an edit, or an edit inside a combo box.
void TypeFileName(HWND dialog, const std::string& text) {
    std::wstring wide;
    WidenUtf8(text.c_str(), wide);
    HWND field = GetDlgItem(dialog, cmb13);
    if (field == nullptr)
        field = GetDlgItem(dialog, edt1);
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void Press(HWND dialog, int button) {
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
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (IsWindow(dialog) && IsWindowVisible(dialog) && std::chrono::steady_clock::now() < end)
        Sleep(20);
}

} // namespace

template <typename Answer>
ModalAnswer ModalAnswer::StartInTurn(unsigned seconds, std::size_t count, Answer answer) {
    ModalAnswer started;
    started.m_thread = std::thread([seen = started.m_seen, seconds, count, answer] {
        HWND previous = nullptr;
        for (std::size_t step = 0; step < count; ++step) {
            WaitForClosed(previous, seconds);
            HWND dialog = WaitForOwnDialog(seconds);
            if (dialog == nullptr)
                return;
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
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
        HWND focus = thread.hwndFocus ? thread.hwndFocus : dialog;
        PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(focus, WM_KEYUP, VK_ESCAPE, 0xC0000001);
        PressLater(dialog, button);
    });
}

ModalAnswer ModalAnswer::CloseThenButton(int button, unsigned seconds) {
    return SystemCommandThenButton(SC_CLOSE, button, seconds);
}

ModalAnswer ModalAnswer::SystemCommandThenButton(unsigned command, int button, unsigned seconds) {
    return Start(seconds, [command, button](HWND dialog) {
        PostMessageW(dialog, WM_SYSCOMMAND, command, 0);
        PressLater(dialog, button);
    });
}

ModalAnswer::~ModalAnswer() {
    Wait();
}

void ModalAnswer::Wait() {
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
