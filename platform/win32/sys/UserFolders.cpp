// The user's folders on Windows: the system's known folders.
#include "platform/UserFolders.h"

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

} // namespace

std::string AfxHomeFolder() {
    return KnownFolder(FOLDERID_Profile);
}

std::string AfxStateHome() {
    return KnownFolder(FOLDERID_LocalAppData);
}

std::string AfxProgramStateFolder() {
    return AfxStateHome() + "\\Brisktune";
}

std::string AfxUserMusicFolder() {
    return KnownFolder(FOLDERID_Music);
}
