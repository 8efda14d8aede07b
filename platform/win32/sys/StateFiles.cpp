// The program's state files on Windows. The folder under the user's local application data is the
// user's alone already; its rights are inherited.
#include "platform/StateFiles.h"

#include "platform/DirectorySeparators.h"
#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/WidePath.h"

#include <windows.h>

namespace {

bool WriteAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        if (!WriteFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &wrote,
                       nullptr) ||
            wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

// Makes the folders above the path that are missing.
void MakeFoldersAbove(const std::string& path) {
    for (std::size_t end = path.find_first_of(DIRECTORY_SEPARATORS, 1); end != std::string::npos;
         end = path.find_first_of(DIRECTORY_SEPARATORS, end + 1))
        CreateDirectoryW(WidenedPath(path.substr(0, end)).c_str(), nullptr);
}

// A regular file, not a link, not a folder, not a device.
bool IsPlainFile(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    constexpr DWORD NOT_PLAIN = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
           (information.dwFileAttributes & NOT_PLAIN) == 0;
}

} // namespace

std::string ReadStateFile(const std::string& path, std::size_t longest) {
    // A link is opened itself, not what it leads to, and then refused.
    HANDLE file = CreateFileW(WidenedPath(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string bytes(longest + 1, '\0');
    DWORD got = 0;
    if (!IsPlainFile(file) ||
        !ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr))
        got = 0;
    CloseHandle(file);
    bytes.resize(got);
    return bytes;
}

bool WriteStateFile(const std::string& path, const std::string& bytes) {
    MakeFoldersAbove(path);
    const std::wstring temporary = WidenedPath(path + ".new");
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool written = IsPlainFile(file) && WriteAll(file, bytes);
    if (CloseHandle(file) && written &&
        MoveFileExW(temporary.c_str(), WidenedPath(path).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}
