#include "platform/win32/sys/testing/ModalAnswer.h"

#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/testing/NativeInspect.h"

#include <chrono>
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

} // namespace

ModalAnswer ModalAnswer::OpenFiles(std::string fileName, bool confirm, unsigned seconds) {
    ModalAnswer answer;
    answer.m_thread = std::thread([caption = answer.m_caption, fileName, confirm, seconds] {
        HWND dialog = WaitForOwnDialog(seconds);
        if (dialog == nullptr)
            return;
        *caption = WindowTextOf(dialog);
        TypeFileName(dialog, fileName);
        PostMessageW(dialog, WM_COMMAND, confirm ? IDOK : IDCANCEL, 0);
    });
    return answer;
}

ModalAnswer::~ModalAnswer() {
    if (m_thread.joinable())
        m_thread.join();
}

std::string ModalAnswer::Caption() {
    if (m_thread.joinable())
        m_thread.join();
    return *m_caption;
}
