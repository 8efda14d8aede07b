/*
 * Starts a program and keeps its process handle and number: the handle serves to wait for it, end
 * it and reach its memory, the number to pick out its windows. After a failed start the handle
 * stays null, which the destructor and WaitForExit check. The state folder is redirected before
 * the start, because a child process gets its copy of the environment at that moment.
 */
#include "platform/win32/sys/testing/StartedProgram.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/testing/BoundedWait.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "platform/win32/sys/testing/StateFolder.h"

#include <windows.h>

#include <commctrl.h>

namespace {

// One argument as the C run-time of the started program splits the command line again: in quotes,
// a quote escaped, and the backslashes before a quote or the closing quote doubled.
std::wstring QuotedArgument(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // A backslash matters only before a quote: a\b stays as it is, while in a\"b the one
        // backslash becomes 2 * 1 + 1 = 3, followed by the quote.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    return quoted.append(2 * backslashes, L'\\') + L"\"";
}

std::wstring CommandLineOf(const std::string& executable,
                           const std::vector<std::string>& arguments) {
    std::wstring line = QuotedArgument(Widened(executable));
    for (const std::string& argument : arguments)
        line += L" " + QuotedArgument(Widened(argument));
    return line;
}

} // namespace

StartedProgram::StartedProgram(const std::string& executable,
                               const std::vector<std::string>& arguments) {
    RedirectStateFolder(); // the started program inherits it
    // Not const, since CreateProcessW may write into this buffer. With no program name passed
    // apart, it takes the program from the first quoted part.
    std::wstring line = CommandLineOf(executable, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return;
    CloseHandle(started.hThread);
    m_process = started.hProcess;
    m_processId = started.dwProcessId;
}

StartedProgram::~StartedProgram() {
    if (m_process == nullptr)
        return;
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT) {
        // TerminateProcess returns before the process is gone, so up to five seconds are given for
        // it to end.
        TerminateProcess(m_process, 1);
        WaitForSingleObject(m_process, 5000);
    }
    CloseHandle(m_process);
}

NativeWindow StartedProgram::WaitForWindow(const std::string& captionStart,
                                           unsigned seconds) const {
    const auto captioned = [&captionStart](NativeWindow window) {
        return SentText(window).starts_with(captionStart);
    };
    NativeWindow window = nullptr;
    // The condition stores each try's result, so what is returned is the window found, or null
    // when time runs out.
    WaitUntil([&] { return (window = VisibleTopLevelOf(m_processId, captioned)) != nullptr; },
              seconds);
    return window;
}

NativeWindow StartedProgram::WaitForDialog(NativeWindow except, unsigned seconds) const {
    NativeWindow dialog = nullptr;
    WaitUntil([&] { return (dialog = VisibleDialogOf(m_processId, except)) != nullptr; }, seconds);
    return dialog;
}

std::optional<unsigned long> StartedProgram::WaitForExit(unsigned seconds) const {
    DWORD code = 0;
    // The code is read only after the process has ended, so 259 is then a real exit code and not
    // STILL_ACTIVE.
    if (m_process == nullptr || WaitForSingleObject(m_process, seconds * 1000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(m_process, &code))
        return std::nullopt;
    return code;
}

namespace {

// The item and the buffer its text is copied into, as one block in the other process.
struct RemoteCellRequest {
    // The other program reads this structure with its own layout, so both must have the same
    // pointer size.
    LVITEMW item;
    wchar_t text[512];
};

} // namespace

std::string StartedProgram::ListViewCell(NativeWindow list, int row, int column) const {
    auto* remote = static_cast<RemoteCellRequest*>(VirtualAllocEx(
        m_process, nullptr, sizeof(RemoteCellRequest), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (remote == nullptr)
        return "<no memory in the program>";
    RemoteCellRequest request{};
    request.item.iSubItem = column;
    // An address in the other process: it is passed on but must not be followed here.
    request.item.pszText = remote->text;
    request.item.cchTextMax = static_cast<int>(std::size(request.text));
    DWORD_PTR answer = 0;
    const bool read =
        WriteProcessMemory(m_process, remote, &request, sizeof request, nullptr) &&
        SendMessageTimeoutW(Handle(list), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                            reinterpret_cast<LPARAM>(&remote->item), SMTO_NORMAL, 5000, &answer) &&
        ReadProcessMemory(m_process, remote, &request, sizeof request, nullptr);
    VirtualFreeEx(m_process, remote, 0, MEM_RELEASE);
    // Ends the text within the buffer whatever came back, at 511 characters at most.
    request.text[std::size(request.text) - 1] = L'\0';
    return read ? NarrowUtf16(request.text) : "<unreadable>";
}
