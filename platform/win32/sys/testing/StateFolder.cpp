/*
 * Makes a fresh folder, points LOCALAPPDATA at it and has it removed at exit. The work sits in the
 * initializer of a static, so it runs once, and another thread calling meanwhile waits for it.
 */
#include "platform/win32/sys/testing/StateFolder.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// A new folder in the temporary folder, named after this process; empty when none can be made.
std::filesystem::path MakeFolder() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH)
        return {};
    const std::wstring stem = L"brisktune-state-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path folder =
            std::filesystem::path(temp) / (stem + std::to_wstring(attempt));
        // This fails for a name that exists, so a folder left by an earlier process with the same
        // number is never reused: after "-0" comes "-1".
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
    }
    return {};
}

} // namespace

void RedirectStateFolder() {
    static const bool redirected = [] {
        Folder() = MakeFolder();
        if (Folder().empty() || !SetEnvironmentVariableW(L"LOCALAPPDATA", Folder().c_str()))
            return false;
        // Registered after Folder() was first used, so the handler runs before that static path is
        // destroyed.
        std::atexit([] {
            // With an error code, remove_all reports a file it cannot delete instead of throwing
            // during exit.
            std::error_code error;
            std::filesystem::remove_all(Folder(), error);
        });
        return true;
    }();
    static_cast<void>(redirected);
}
