/*
 * Holds a file read-only between constructor and destructor. Each call finds the file by its path
 * and keeps no handle open, so a file deleted meanwhile is passed over silently, and one that was
 * read-only before loses the attribute too.
 */
#include "platform/win32/sys/testing/ReadOnlyAttribute.h"

#include "platform/win32/sys/WidePath.h"

#include <utility>
#include <windows.h>

namespace {

// The path as the file calls take it; "" (which names no file) when it cannot be converted.
std::wstring WidePathOf(const std::string& path) {
    std::wstring wide;
    WidenPath(path.c_str(), wide);
    return wide;
}

void SetAttribute(const std::string& path, bool readOnly) {
    const std::wstring wide = WidePathOf(path);
    // SetFileAttributesW replaces the whole set, so the others are read and written back: 0x20
    // (archive) becomes 0x21, then 0x20 again.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    SetFileAttributesW(wide.c_str(), readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                              : attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
}

} // namespace

ReadOnlyAttribute::ReadOnlyAttribute(std::string path) : m_path(std::move(path)) {
    SetAttribute(m_path, true);
}

ReadOnlyAttribute::~ReadOnlyAttribute() {
    SetAttribute(m_path, false);
}

bool ReadOnlyAttribute::IsSet() const {
    const DWORD attributes = GetFileAttributesW(WidePathOf(m_path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool ReadOnlyAttribute::RefusesWriting() const {
    // OPEN_EXISTING neither creates nor empties the file, so asking leaves its content alone.
    HANDLE file = CreateFileW(WidePathOf(m_path).c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    // A missing file or a sharing conflict gives another error and so does not count as a refusal.
    return GetLastError() == ERROR_ACCESS_DENIED;
}
