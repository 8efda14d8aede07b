// The no-replace rename on Windows: MoveFileExW without MOVEFILE_REPLACE_EXISTING fails on any
// existing file or folder, in one call, so nothing can slip in between a check and the rename.
#include "rename/NoReplaceRename.h"

#include "platform/DirectorySeparators.h"
#include "platform/win32/FileNames.h"
#include "platform/win32/sys/WidePath.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <windows.h>

namespace {

struct ErrorNumber {
    DWORD windows;
    int posix;
};

// What the callers read from errno, as the Linux rename gives it.
constexpr ErrorNumber ERROR_NUMBERS[] = {
    {ERROR_ALREADY_EXISTS, EEXIST}, {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_FILE_NOT_FOUND, ENOENT}, {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},  {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_NOT_SAME_DEVICE, EXDEV}, {ERROR_INVALID_NAME, EINVAL},
};

bool FailWithLastError() {
    const DWORD error = GetLastError();
    errno = EIO;
    for (const ErrorNumber& number : ERROR_NUMBERS) {
        if (number.windows == error)
            errno = number.posix;
    }
    return false;
}

std::string_view LastComponent(std::string_view path) {
    return path.substr(path.find_last_of(DIRECTORY_SEPARATORS) + 1);
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

bool NoReplaceRename(const char* oldPath, const char* newPath) {
    std::wstring from;
    std::wstring to;
    if (!WidenPath(oldPath, from) || !WidenPath(newPath, to) ||
        !IsNameKeptAsGiven(LastComponent(newPath))) {
        errno = EINVAL;
        return false;
    }
    if (std::strcmp(oldPath, newPath) == 0)
        return Exists(from) || FailWithLastError();
    return MoveFileExW(from.c_str(), to.c_str(), 0) || FailWithLastError();
}
