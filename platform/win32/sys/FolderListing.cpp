// Folder listings and what a path names, on Windows: FindFirstFileExW lists a folder in large
// batches, and each reparse point (a link, a junction, a mount point) counts as a link.
#include "platform/FolderListing.h"

#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/WidePath.h"

#include <windows.h>

namespace {

constexpr std::size_t kProgressEvery = 1000; // entries between two progress reports
constexpr std::size_t kRootLength = 3;       // "C:\"

// Looking at a file or folder hinders no other program.
constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsSeparator(char c) {
    return DIRECTORY_SEPARATORS.find(c) != std::string_view::npos;
}

FolderEntry::Kind KindOfAttributes(DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FolderEntry::Kind::Folder;
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? FolderEntry::Kind::Other
                                                     : FolderEntry::Kind::File;
}

// What the path leads to, links followed; false when nothing is there or it is no file on a disk
// (a console, a pipe, "NUL").
bool LookUp(const std::string& path, BY_HANDLE_FILE_INFORMATION& information) {
    // No access asked: only the facts are read. Folders open with backup semantics only.
    HANDLE file = CreateFileW(WidenedPath(path).c_str(), 0, SHARE_ALL, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool found =
        GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return found;
}

// The full path the system makes of this one, "." and ".." resolved, "/" turned into "\", without
// a trailing separator but at the root.
std::string FullPath(const std::string& path) {
    const std::wstring wide = Widened(path);
    const DWORD needed = wide.empty() ? 0 : GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path; // not UTF-8: no file has this name on Windows
    std::wstring full(needed, L'\0');
    const DWORD got = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    full.resize(got < needed ? got : 0);
    std::string result = NarrowUtf16(full.c_str());
    while (result.size() > kRootLength && IsSeparator(result.back()))
        result.pop_back();
    return result;
}

} // namespace

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                const std::function<void(std::size_t)>& onProgress) {
    entries.clear();
    WIN32_FIND_DATAW found{};
    HANDLE search =
        FindFirstFileExW(WidenedPath(ChildPath(folder, "*")).c_str(), FindExInfoBasic, &found,
                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND; // an empty drive has no "." either
    do {
        const std::string name = NarrowUtf16(found.cFileName);
        if (name == "." || name == "..")
            continue;
        const bool link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        entries.push_back(FolderEntry{name,
                                      link ? KindOfPath(ChildPath(folder, name))
                                           : KindOfAttributes(found.dwFileAttributes),
                                      link});
        if (onProgress && entries.size() % kProgressEvery == 0)
            onProgress(entries.size());
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

FolderEntry::Kind KindOfPath(const std::string& path) {
    BY_HANDLE_FILE_INFORMATION information{};
    return LookUp(path, information) ? KindOfAttributes(information.dwFileAttributes)
                                     : FolderEntry::Kind::Other;
}

bool IdentityOfPath(const std::string& path, FileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!LookUp(path, information))
        return false;
    identity = {information.dwVolumeSerialNumber,
                (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
    return true;
}

bool IsReadable(const std::string& path) {
    HANDLE file = CreateFileW(WidenedPath(path).c_str(), GENERIC_READ, SHARE_ALL, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

bool IsAbsolutePath(const std::string& path) {
    const bool drive = path.size() >= kRootLength && path[1] == ':' && IsSeparator(path[2]) &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return drive || (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]));
}

std::string AbsolutePath(const std::string& path) {
    return FullPath(path);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return FullPath(IsAbsolutePath(name) ? name : ChildPath(folder, name));
}
