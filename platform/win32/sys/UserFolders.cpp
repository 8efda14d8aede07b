// The user's folders on Windows: the system's known folders.
#include "platform/UserFolders.h"

#include "platform/FolderListing.h"
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

// After <windows.h>, whose types they use.
#include <knownfolders.h>
#include <shlobj.h>

namespace {

// The folder's path, "" when the system names none.
std::string KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        folder = NarrowUtf16(path);
    CoTaskMemFree(path);
    return folder;
}

// The variable's value when it is an absolute path, else "".
std::string AbsoluteFromEnvironment(const wchar_t* name) {
    wchar_t value[32768];
    const DWORD length = GetEnvironmentVariableW(name, value, sizeof value / sizeof value[0]);
    if (length == 0 || length >= sizeof value / sizeof value[0])
        return std::string();
    const std::string path = NarrowUtf16(value);
    return IsAbsolutePath(path) ? path : std::string();
}

} // namespace

std::string AfxHomeFolder() {
    return KnownFolder(FOLDERID_Profile);
}

std::string AfxStateHome() {
    const std::string named = AbsoluteFromEnvironment(L"LOCALAPPDATA");
    return named.empty() ? KnownFolder(FOLDERID_LocalAppData) : named;
}

std::string AfxProgramStateFolder() {
    return AfxStateHome() + "\\Brisktune";
}

std::string AfxUserMusicFolder() {
    return KnownFolder(FOLDERID_Music);
}
