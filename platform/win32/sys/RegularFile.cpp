// CRegularFile on Windows: CreateFileW, then ReadFile and WriteFile at explicit offsets, so that no
// file pointer and no buffer of the run-time library stands between the program and the file.
#include "tag/RegularFile.h"

#include "platform/win32/sys/WidePath.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// Other programs may go on reading, writing and renaming the file while it is open, as on Linux.
constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The handle lives in the run-time library's descriptor table, so the class keeps one descriptor
// member on every system.
HANDLE HandleOf(int descriptor) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

// The identity of a file on a disk; false for a folder, console, printer, pipe or other device
// ("NUL", "CON.mp3").
bool RegularFileIdentity(HANDLE file, CFileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    identity = {information.dwVolumeSerialNumber,
                (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
                    information.nFileIndexLow};
    return true;
}

OVERLAPPED At(unsigned long long position) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    return at;
}

// Calls transfer(offset into the bytes, count left, position, moved) until all bytes have moved.
// A call that moves nothing is an error too, so that a full disk cannot loop forever.
template <typename Transfer>
bool TransferAll(long long position, std::size_t count, Transfer transfer) {
    std::size_t done = 0;
    while (done < count) {
        OVERLAPPED at = At(static_cast<unsigned long long>(position) + done);
        DWORD moved = 0;
        if (!transfer(done, static_cast<DWORD>(count - done), at, moved) || moved == 0)
            return false;
        done += moved;
    }
    return true;
}

} // namespace

CRegularFile::~CRegularFile() {
    Close();
}

bool CRegularFile::Open(const char* path, Mode mode) {
    std::wstring widePath;
    if (!WidenPath(path, widePath))
        return false;
    const DWORD access = mode == Mode::Update ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    HANDLE file = CreateFileW(widePath.c_str(), access, SHARE_ALL, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    if (!RegularFileIdentity(file, m_identity) || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return false;
    }
    m_descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY);
    if (m_descriptor < 0) {
        CloseHandle(file);
        return false;
    }
    m_size = size.QuadPart;
    return true;
}

bool CRegularFile::ReadAt(long long position, char* bytes, std::size_t count) {
    return TransferAll(position, count,
                       [&](std::size_t done, DWORD left, OVERLAPPED& at, DWORD& moved) {
                           return ReadFile(HandleOf(m_descriptor), bytes + done, left, &moved, &at);
                       });
}

bool CRegularFile::WriteAt(long long position, const char* bytes, std::size_t count) {
    return TransferAll(
        position, count, [&](std::size_t done, DWORD left, OVERLAPPED& at, DWORD& moved) {
            return WriteFile(HandleOf(m_descriptor), bytes + done, left, &moved, &at);
        });
}

bool CRegularFile::Truncate(long long size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size;
    return SetFileInformationByHandle(HandleOf(m_descriptor), FileEndOfFileInfo, &end, sizeof end);
}

bool CRegularFile::Close() {
    if (m_descriptor < 0)
        return true;
    // Closing the descriptor closes its handle; an error of CloseHandle comes back as -1.
    const int result = _close(m_descriptor);
    m_descriptor = -1;
    return result == 0;
}
