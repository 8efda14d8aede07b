/*
 * Opens an existing file and keeps its handle, unshared or with a range of bytes locked, until the
 * object is destroyed. A path, open or lock that fails gives an object with a null handle, which
 * the destructor leaves alone.
 */
#include "platform/win32/sys/testing/HeldFile.h"

#include "platform/win32/sys/WidePath.h"

#include <utility>
#include <windows.h>

namespace {

HANDLE Open(const std::string& path, DWORD share) {
    std::wstring wide;
    if (!WidenPath(path.c_str(), wide))
        return INVALID_HANDLE_VALUE;
    return CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

HeldFile HeldFile::Exclusively(const std::string& path) {
    HANDLE file = Open(path, 0);
    return HeldFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

HeldFile HeldFile::LockedFrom(const std::string& path, long long offset) {
    HANDLE file = Open(path, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (file == INVALID_HANDLE_VALUE)
        return HeldFile(nullptr);
    OVERLAPPED at{};
    // The 64-bit offset is passed in two halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(offset) >> 32);
    // A mebibyte past the offset covers any trailer; offset plus length must not overflow.
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1 << 20, 0,
                    &at)) {
        CloseHandle(file);
        return HeldFile(nullptr);
    }
    return HeldFile(file);
}

// The source is left with nullptr, so only one of the two objects closes the handle.
HeldFile::HeldFile(HeldFile&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}

HeldFile::~HeldFile() {
    if (m_handle != nullptr)
        CloseHandle(m_handle);
}
