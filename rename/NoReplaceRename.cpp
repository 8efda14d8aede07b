#include "rename/NoReplaceRename.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The system call itself, so that a C library without the renameat2 wrapper still builds.
int RenameNoReplace(const char* oldPath, const char* newPath) {
    return static_cast<int>(
        syscall(SYS_renameat2, AT_FDCWD, oldPath, AT_FDCWD, newPath, RENAME_NOREPLACE));
}

// EINVAL: the file system does not know the flag; ENOSYS: a kernel older than renameat2.
bool LacksNoReplaceFlag(int error) {
    return error == EINVAL || error == ENOSYS;
}

bool Exists(const char* path) {
    struct stat status;
    return lstat(path, &status) == 0;
}

} // namespace

bool NoReplaceRename(const char* oldPath, const char* newPath) {
    if (std::strcmp(oldPath, newPath) == 0) {
        return Exists(oldPath);
    }
    if (RenameNoReplace(oldPath, newPath) == 0) {
        return true;
    }
    if (!LacksNoReplaceFlag(errno)) {
        return false;
    }
    return LinkThenUnlinkRename(oldPath, newPath);
}

bool LinkThenUnlinkRename(const char* oldPath, const char* newPath) {
    if (link(oldPath, newPath) != 0) {
        return false;
    }
    if (unlink(oldPath) == 0) {
        return true;
    }
    const int error = errno;
    unlink(newPath);
    errno = error;
    return false;
}
