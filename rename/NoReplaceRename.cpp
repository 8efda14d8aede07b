#include "rename/NoReplaceRename.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <string_view>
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

// What link() answers where the file system has no hard links (FAT and exFAT through FUSE give
// EPERM, which also comes where the kernel refuses links to files of other users).
bool LacksHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == EXDEV ||
           error == ENOSYS;
}

bool Exists(const char* path) {
    struct stat status;
    return lstat(path, &status) == 0;
}

// Runs a step that undoes part of a failed rename, keeping errno, which tells why it failed.
template <typename Undo> void KeepingErrno(Undo undo) {
    const int error = errno;
    undo();
    errno = error;
}

// The folder part of a path, up to and including its last '/', and the name after it.
struct PathParts {
    std::string_view folder;
    std::string_view name;
};

PathParts SplitAtLastSlash(std::string_view path) {
    const std::size_t nameStart = path.rfind('/') + 1; // 0 without any '/'
    return {path.substr(0, nameStart), path.substr(nameStart)};
}

// The locale that decodes names as UTF-8; where the system has none, the C locale, which then
// folds ASCII letters only.
locale_t NameLocale() {
    static const locale_t locale = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        return utf8 != locale_t{} ? utf8 : newlocale(LC_CTYPE_MASK, "C", locale_t{});
    }();
    return locale;
}

// The name in upper case, character by character, as case-folding file systems compare names. A
// byte that is not part of a UTF-8 character stands for itself, outside every character's range.
std::wstring FoldedName(std::string_view name) {
    constexpr wchar_t BEYOND_CHARACTERS = 0x110000;
    const locale_t locale = NameLocale();
    const locale_t previous = uselocale(locale);
    std::wstring folded;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < name.size();) {
        wchar_t character = 0;
        std::size_t length = std::mbrtowc(&character, name.data() + at, name.size() - at, &state);
        if (length == 0 || length > name.size() - at) { // also (size_t)-1 and -2: no character
            character = BEYOND_CHARACTERS + static_cast<unsigned char>(name[at]);
            length = 1;
            state = {};
        }
        folded.push_back(static_cast<wchar_t>(towupper_l(static_cast<wint_t>(character), locale)));
        at += length;
    }
    uselocale(previous);
    return folded;
}

// Whether the new path is the old one in the same folder with only letter case changed.
bool IsCaseOnlyChange(const char* oldPath, const char* newPath) {
    const PathParts oldParts = SplitAtLastSlash(oldPath);
    const PathParts newParts = SplitAtLastSlash(newPath);
    return oldParts.folder == newParts.folder && oldParts.name != newParts.name &&
           FoldedName(oldParts.name) == FoldedName(newParts.name);
}

// Whether the folder holds an entry spelled exactly so; true also when it cannot be listed, so
// that the caller then treats the name as another file's.
bool FolderListsExactly(std::string_view folder, std::string_view name) {
    DIR* const listing = opendir(folder.empty() ? "." : std::string(folder).c_str());
    if (listing == nullptr) {
        return true;
    }
    bool found = false;
    while (const dirent* entry = readdir(listing)) {
        found = found || name == entry->d_name;
    }
    closedir(listing);
    return found;
}

// Whether the folder takes both spellings for one file: the same inode (NTFS, case-folding ext4),
// or, where the file system numbers each spelling apart (FAT and exFAT through FUSE), no entry of
// the folder spelled exactly like the new name. On a case-sensitive folder the new name is then
// another file, which stays.
bool NameOneFile(const char* oldPath, const char* newPath) {
    struct stat oldStatus {};
    struct stat newStatus {};
    if (lstat(oldPath, &oldStatus) != 0 || lstat(newPath, &newStatus) != 0 ||
        oldStatus.st_dev != newStatus.st_dev) {
        return false;
    }
    const PathParts newParts = SplitAtLastSlash(newPath);
    return oldStatus.st_ino == newStatus.st_ino ||
           !FolderListsExactly(newParts.folder, newParts.name);
}

// Moves the file to a free name beside its own, trying further numbers while names are taken.
bool MoveToTemporaryName(const char* oldPath, std::string& temporary) {
    constexpr int ATTEMPTS = 100;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        temporary =
            std::string(oldPath) + ".~" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        if (NoReplaceRename(oldPath, temporary.c_str())) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// A direct rename to another spelling of the same file is unsafe where the file system folds
// case: fusefat then leaves a damaged file, lowntfs-3g keeps the old spelling and reports
// success. Two renames through a name of its own keep the file whole.
bool RenameThroughTemporaryName(const char* oldPath, const char* newPath) {
    std::string temporary;
    if (!MoveToTemporaryName(oldPath, temporary)) {
        return false;
    }
    if (NoReplaceRename(temporary.c_str(), newPath)) {
        return true;
    }
    KeepingErrno([&] { NoReplaceRename(temporary.c_str(), oldPath); });
    return false;
}

// Whether the path still names the empty file that Reserve made.
bool IsReservation(const char* path, const struct stat& reserved) {
    struct stat status {};
    return lstat(path, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0 &&
           status.st_dev == reserved.st_dev && status.st_ino == reserved.st_ino;
}

// Creates the path as a new empty file and notes which file it is. The file is closed at once:
// FUSE keeps a replaced file that is still open under a hidden name instead of removing it.
bool Reserve(const char* path, struct stat& reserved) {
    const int file = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        return false;
    }
    const bool known = fstat(file, &reserved) == 0;
    KeepingErrno([&] { close(file); });
    if (!known) {
        KeepingErrno([&] { unlink(path); });
    }
    return known;
}

bool RenameWithoutNoReplaceFlag(const char* oldPath, const char* newPath) {
    if (LinkThenUnlinkRename(oldPath, newPath)) {
        return true;
    }
    return LacksHardLinks(errno) && RenameOverReservation(oldPath, newPath);
}

} // namespace

bool NoReplaceRename(const char* oldPath, const char* newPath) {
    if (std::strcmp(oldPath, newPath) == 0) {
        return Exists(oldPath);
    }
    if (RenameNoReplace(oldPath, newPath) == 0) {
        return true;
    }
    const int error = errno;
    if (error == EEXIST && IsCaseOnlyChange(oldPath, newPath) && NameOneFile(oldPath, newPath)) {
        return RenameThroughTemporaryName(oldPath, newPath);
    }
    errno = error;
    return LacksNoReplaceFlag(error) && RenameWithoutNoReplaceFlag(oldPath, newPath);
}

bool LinkThenUnlinkRename(const char* oldPath, const char* newPath) {
    if (link(oldPath, newPath) != 0) {
        return false;
    }
    if (unlink(oldPath) == 0) {
        return true;
    }
    KeepingErrno([&] { unlink(newPath); });
    return false;
}

bool RenameOverReservation(const char* oldPath, const char* newPath) {
    struct stat reserved {};
    if (!Reserve(newPath, reserved)) {
        return false;
    }
    if (!IsReservation(newPath, reserved)) {
        errno = EEXIST; // another process put something else under the name
    } else if (rename(oldPath, newPath) == 0) {
        return true;
    }
    KeepingErrno([&] {
        if (IsReservation(newPath, reserved)) {
            unlink(newPath);
        }
    });
    return false;
}
