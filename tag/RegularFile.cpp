#include "tag/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Calls transfer(offset into the bytes, count left, file position) until all bytes have moved.
// A call that moves nothing is an error too, so that a full device cannot loop forever.
template <typename Transfer>
bool TransferAll(long long position, std::size_t count, Transfer transfer) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t moved = transfer(done, count - done, static_cast<off_t>(position + done));
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        done += static_cast<std::size_t>(moved);
    }
    return true;
}

} // namespace

CRegularFile::~CRegularFile() {
    Close();
}

bool CRegularFile::Open(const char* path, Mode mode) {
    // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer; the type
    // check below then refuses it. It changes nothing for regular files.
    const int access = mode == Mode::Update ? O_RDWR : O_RDONLY;
    m_descriptor = open(path, access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_descriptor < 0)
        return false;
    struct stat status {};
    if (fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        Close();
        return false;
    }
    m_size = status.st_size;
    m_identity = {static_cast<unsigned long long>(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino)};
    return true;
}

bool CRegularFile::ReadAt(long long position, char* bytes, std::size_t count) {
    return TransferAll(position, count, [&](std::size_t done, std::size_t left, off_t at) {
        return pread(m_descriptor, bytes + done, left, at);
    });
}

bool CRegularFile::WriteAt(long long position, const char* bytes, std::size_t count) {
    return TransferAll(position, count, [&](std::size_t done, std::size_t left, off_t at) {
        return pwrite(m_descriptor, bytes + done, left, at);
    });
}

bool CRegularFile::Truncate(long long size) {
    int result;
    do {
        result = ftruncate(m_descriptor, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool CRegularFile::Close() {
    if (m_descriptor < 0)
        return true;
    // On Linux the descriptor is released even when close reports an error, so it is never retried.
    const int result = close(m_descriptor);
    m_descriptor = -1;
    return result == 0;
}
