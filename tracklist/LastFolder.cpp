#include "tracklist/LastFolder.h"

#include "platform/UserFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kLongestPath = 4096; // a longer state file is broken

std::string StateFolder() {
    return AfxStateHome() + "/brisktune";
}

std::string StateFile() {
    return StateFolder() + "/last-folder";
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return !path.empty() && path[0] == '/' && stat(path.c_str(), &status) == 0 &&
           S_ISDIR(status.st_mode);
}

// The state file's bytes, or "" when it is missing, unreadable or too long to be a path.
std::string ReadState() {
    const int fd = open(StateFile().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return std::string();
    std::string bytes(kLongestPath + 1, '\0');
    const ssize_t got = read(fd, bytes.data(), bytes.size());
    close(fd);
    if (got <= 0 || static_cast<std::size_t>(got) > kLongestPath)
        return std::string();
    bytes.resize(static_cast<std::size_t>(got));
    return bytes.find('\0') == std::string::npos ? bytes : std::string();
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Makes the folder and the folders above it that are missing, for the user alone.
void MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        mkdir(folder.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos)
            return;
    }
}

} // namespace

CString DialogStartFolder(const CString& usedThisRun) {
    if (IsFolder(usedThisRun.Bytes()))
        return usedThisRun;
    if (const std::string remembered = ReadState(); IsFolder(remembered))
        return CString(remembered);
    if (const std::string music = AfxUserMusicFolder(); IsFolder(music))
        return CString(music);
    return CString(AfxHomeFolder());
}

// Written beside the state file, then renamed over it: a crash or a full disk leaves the old
// state or the new one, never half of one.
void RememberDialogFolder(const CString& folder) {
    if (folder.IsEmpty() || ReadState() == folder.Bytes())
        return;
    MakeFolders(StateFolder());
    const std::string temporary = StateFile() + ".new";
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    const bool written = WriteAll(fd, folder.Bytes());
    if (close(fd) == 0 && written && rename(temporary.c_str(), StateFile().c_str()) == 0)
        return;
    unlink(temporary.c_str());
}
