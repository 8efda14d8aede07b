// latency_fs: a FUSE passthrough of one folder that waits a fixed time before answering every
// request, as a network share or a slow disk does. The kernel caches nothing of it (no entry,
// attribute or page cache between opens), so every lookup, open, read, write and close is one
// delayed round trip. Measured on this machine: the first lookup of each name after mounting
// waits for the one before it (about one delay per name, whatever the number of threads); later
// lookups of a known name run side by side.
//
// Usage: latency_fs SOURCE MOUNTPOINT MICROSECONDS
// Stays in the foreground; SIGTERM or SIGINT unmounts and ends it. LatencyMount starts it.

#define FUSE_USE_VERSION 312

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fuse3/fuse.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

namespace {

int g_source = -1;          // the source folder, opened before the mount hides it
struct timespec g_delay {}; // the wait before every answer

void Delay() {
    struct timespec left = g_delay;
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

// FUSE paths begin with "/"; the source folder is their root.
const char* Relative(const char* path) {
    return path[1] == '\0' ? "." : path + 1;
}

int Result(int returned) {
    return returned < 0 ? -errno : 0;
}

void* Init(fuse_conn_info* connection, fuse_config* config) {
    config->use_ino = 1; // the source's inode numbers: a file keeps its identity
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->kernel_cache = 0;
    config->direct_io = 1; // reads and writes reach this program, never the page cache
    // Many requests may wait at once, as they do on a share; the kernel's default is 12.
    connection->max_background = 256;
    connection->congestion_threshold = 192;
    return nullptr;
}

int GetAttr(const char* path, struct stat* status, fuse_file_info* file) {
    Delay();
    if (file != nullptr)
        return Result(fstat(static_cast<int>(file->fh), status));
    return Result(fstatat(g_source, Relative(path), status, AT_SYMLINK_NOFOLLOW));
}

int Access(const char* path, int mode) {
    Delay();
    return Result(faccessat(g_source, Relative(path), mode, AT_SYMLINK_NOFOLLOW));
}

int ReadLink(const char* path, char* buffer, size_t size) {
    Delay();
    const ssize_t length = readlinkat(g_source, Relative(path), buffer, size - 1);
    if (length < 0)
        return -errno;
    buffer[length] = '\0';
    return 0;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
    Delay();
    const int folder = openat(g_source, Relative(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return -errno;
    DIR* listing = fdopendir(folder);
    if (listing == nullptr) {
        close(folder);
        return -ENOMEM;
    }
    while (const dirent* entry = readdir(listing)) {
        struct stat status {};
        status.st_ino = entry->d_ino;
        status.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        if (fill(buffer, entry->d_name, &status, 0, fuse_fill_dir_flags{}) != 0)
            break;
    }
    closedir(listing);
    return 0;
}

int MakeDir(const char* path, mode_t mode) {
    Delay();
    return Result(mkdirat(g_source, Relative(path), mode));
}

int Unlink(const char* path) {
    Delay();
    return Result(unlinkat(g_source, Relative(path), 0));
}

int RemoveDir(const char* path) {
    Delay();
    return Result(unlinkat(g_source, Relative(path), AT_REMOVEDIR));
}

int SymLink(const char* target, const char* path) {
    Delay();
    return Result(symlinkat(target, g_source, Relative(path)));
}

int Rename(const char* from, const char* to, unsigned int flags) {
    Delay();
    return Result(renameat2(g_source, Relative(from), g_source, Relative(to), flags));
}

int Link(const char* from, const char* to) {
    Delay();
    return Result(linkat(g_source, Relative(from), g_source, Relative(to), 0));
}

int ChangeMode(const char* path, mode_t mode, fuse_file_info*) {
    Delay();
    return Result(fchmodat(g_source, Relative(path), mode, 0));
}

int Truncate(const char* path, off_t size, fuse_file_info* file) {
    Delay();
    if (file != nullptr)
        return Result(ftruncate(static_cast<int>(file->fh), size));
    const int descriptor = openat(g_source, Relative(path), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return -errno;
    const int result = Result(ftruncate(descriptor, size));
    close(descriptor);
    return result;
}

int SetTimes(const char* path, const struct timespec times[2], fuse_file_info*) {
    Delay();
    return Result(utimensat(g_source, Relative(path), times, AT_SYMLINK_NOFOLLOW));
}

int OpenWith(const char* path, int flags, mode_t mode, fuse_file_info* file) {
    const int descriptor = openat(g_source, Relative(path), flags | O_CLOEXEC, mode);
    if (descriptor < 0)
        return -errno;
    file->fh = static_cast<uint64_t>(descriptor);
    return 0;
}

int Create(const char* path, mode_t mode, fuse_file_info* file) {
    Delay();
    return OpenWith(path, file->flags, mode, file);
}

int Open(const char* path, fuse_file_info* file) {
    Delay();
    return OpenWith(path, file->flags, 0, file);
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
    Delay();
    const ssize_t count = pread(static_cast<int>(file->fh), buffer, size, offset);
    return count < 0 ? -errno : static_cast<int>(count);
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
    Delay();
    const ssize_t count = pwrite(static_cast<int>(file->fh), buffer, size, offset);
    return count < 0 ? -errno : static_cast<int>(count);
}

int StatFs(const char* path, struct statvfs* status) {
    Delay();
    const int folder = openat(g_source, Relative(path), O_RDONLY | O_CLOEXEC);
    if (folder < 0)
        return -errno;
    const int result = Result(fstatvfs(folder, status));
    close(folder);
    return result;
}

// Each close of a descriptor of the file (close(2) and dup'ed descriptors).
int Flush(const char*, fuse_file_info*) {
    Delay();
    return 0;
}

int Release(const char*, fuse_file_info* file) {
    Delay();
    return Result(close(static_cast<int>(file->fh)));
}

int Sync(const char*, int dataOnly, fuse_file_info* file) {
    Delay();
    const int descriptor = static_cast<int>(file->fh);
    return Result(dataOnly ? fdatasync(descriptor) : fsync(descriptor));
}

fuse_operations Operations() {
    fuse_operations operations{};
    operations.init = Init;
    operations.getattr = GetAttr;
    operations.access = Access;
    operations.readlink = ReadLink;
    operations.readdir = ReadDir;
    operations.mkdir = MakeDir;
    operations.unlink = Unlink;
    operations.rmdir = RemoveDir;
    operations.symlink = SymLink;
    operations.rename = Rename;
    operations.link = Link;
    operations.chmod = ChangeMode;
    operations.truncate = Truncate;
    operations.utimens = SetTimes;
    operations.create = Create;
    operations.open = Open;
    operations.read = Read;
    operations.write = Write;
    operations.statfs = StatFs;
    operations.flush = Flush;
    operations.release = Release;
    operations.fsync = Sync;
    return operations;
}

// Mounts, answers requests on up to MAX_THREADS threads at once (every waiting request holds one,
// as on a share) until SIGTERM or SIGINT, then unmounts. Open to every user, as a share mounted for
// the machine is.
int Serve(const char* program, const char* mountPoint) {
    constexpr unsigned MAX_THREADS = 256;
    std::string name = program;
    std::string optionFlag = "-o";
    std::string options = "fsname=latency_fs,allow_other";
    char* arguments[] = {name.data(), optionFlag.data(), options.data(), nullptr};
    fuse_args args = FUSE_ARGS_INIT(3, arguments);
    const fuse_operations operations = Operations();
    fuse* system = fuse_new(&args, &operations, sizeof operations, nullptr);
    if (system == nullptr)
        return 1;
    int result = 1;
    if (fuse_mount(system, mountPoint) == 0) {
        fuse_session* session = fuse_get_session(system);
        fuse_set_signal_handlers(session);
        fuse_loop_config* config = fuse_loop_cfg_create();
        fuse_loop_cfg_set_max_threads(config, MAX_THREADS);
        fuse_loop_cfg_set_idle_threads(config, MAX_THREADS);
        result = fuse_loop_mt(system, config) == 0 ? 0 : 1;
        fuse_loop_cfg_destroy(config);
        fuse_remove_signal_handlers(session);
        fuse_unmount(system);
    }
    fuse_destroy(system);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE MOUNTPOINT MICROSECONDS\n", argv[0]);
        return 2;
    }
    g_source = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_source < 0) {
        std::perror(argv[1]);
        return 1;
    }
    const long long microseconds = std::atoll(argv[3]);
    g_delay.tv_sec = static_cast<time_t>(microseconds / 1000000);
    g_delay.tv_nsec = static_cast<long>(microseconds % 1000000 * 1000);
    return Serve(argv[0], argv[2]);
}
