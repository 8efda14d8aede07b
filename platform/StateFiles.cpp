/*
 * Reads with a single bounded call and writes by way of a temporary file. WriteStateFile makes the
 * folders, fills the temporary file through WriteAll, and renames it into place only after both
 * the writing and the closing succeeded.
 */
#include "platform/StateFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        // A signal that arrives before any byte is written is no failure; after a short write the
        // loop goes on with the rest.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Makes the folders above the path that are missing, for the user alone.
void MakeFoldersAbove(const std::string& path) {
    // Starting at 1 skips the root's slash. The results of mkdir are ignored because it also fails
    // for folders that exist; one still missing makes the later open fail.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
}

} // namespace

std::string ReadStateFile(const std::string& path, std::size_t longest) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return std::string();
    std::string bytes(longest + 1, '\0');
    const ssize_t got = read(fd, bytes.data(), bytes.size());
    close(fd);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

bool WriteStateFile(const std::string& path, const std::string& bytes) {
    MakeFoldersAbove(path);
    const std::string temporary = path + ".new";
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes);
    // close comes first in the condition so that the descriptor is released even after a failed
    // write.
    if (close(fd) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}
