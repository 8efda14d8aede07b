#pragma once
// For tests: a program started in a process of its own, as a user starts it, and its windows
// driven from this process. Every wait is bounded: what does not happen ends the wait after
// `seconds`.

#include "platform/win32/sys/NativeDialog.h"

#include <optional>
#include <string>
#include <vector>

class StartedProgram {
public:
    // Starts the executable (UTF-8 path) with these arguments, its state folder the test
    // process's own (RedirectStateFolder); Started() is false when Windows refused to start it.
    StartedProgram(const std::string& executable, const std::vector<std::string>& arguments);
    // Ends the program if it still runs, so that no test leaves one behind.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return m_process != nullptr; }

    // The program's first visible top-level window whose caption begins with `captionStart`.
    NativeWindow WaitForWindow(const std::string& captionStart, unsigned seconds = 20) const;
    // A visible dialog of the program other than `except`: a message box, the open-file dialog,
    // the about box.
    NativeWindow WaitForDialog(NativeWindow except, unsigned seconds = 20) const;
    // The exit code once the program has ended; none when it still ran after `seconds`.
    std::optional<unsigned long> WaitForExit(unsigned seconds = 20) const;

    // A cell of one of the program's report lists. The list's messages carry pointers, which the
    // system does not carry between processes: the cell is read through memory in the program.
    std::string ListViewCell(NativeWindow list, int row, int column) const;

private:
    void* m_process = nullptr;
    unsigned long m_processId = 0;
};
