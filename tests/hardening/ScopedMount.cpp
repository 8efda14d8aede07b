#include "tests/hardening/ScopedMount.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {

// A private copy of the mount table, so mounts stay in this process. If the kernel refuses (no
// privilege), mounts go to the shared table and rely on the destructor alone.
bool EnterOwnMountNamespace() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Entered before main: later, once the window system has started threads, the kernel would refuse.
[[maybe_unused]] const bool g_ownMountNamespace = EnterOwnMountNamespace();

std::string Describe(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Runs a shell command line quietly; true when it exits with 0.
bool RunQuietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

ScopedMount::ScopedMount(std::string folder, std::string error)
    : m_folder(error.empty() ? std::move(folder) : std::string()), m_error(std::move(error)) {}

ScopedMount::ScopedMount(ScopedMount&& other) noexcept
    : m_folder(std::exchange(other.m_folder, {})), m_error(std::move(other.m_error)) {}

ScopedMount::~ScopedMount() {
    if (m_folder.empty())
        return;
    // A lazy detach as the last resort, should a child still hold a file open in it.
    if (umount2(m_folder.c_str(), 0) != 0)
        umount2(m_folder.c_str(), MNT_DETACH);
}

ScopedMount ScopedMount::Tmpfs(const std::string& folder, long long bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return {folder, Describe("mounting a tmpfs needs root")};
    return {folder, ""};
}

ScopedMount ScopedMount::ReadOnlyBind(const std::string& source, const std::string& target) {
    if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return {target, Describe("a bind mount needs root")};
    // A bind mount takes the read-only flag only when mounted again.
    ScopedMount bound(target, "");
    if (mount(nullptr, target.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        bound.m_error = Describe("remounting the bind mount read-only");
    return bound;
}

ScopedMount ScopedMount::Ext2Image(const std::string& image, const std::string& folder,
                                   int kibibytes) {
    if (geteuid() != 0)
        return {folder, "a loop mount needs root"};
    // 4 KiB blocks like the page cache, and no blocks kept back for root, which the tests are.
    if (!RunQuietly("mkfs.ext2 -q -F -b 4096 -m 0 '" + image + "' " + std::to_string(kibibytes)))
        return {folder, "mkfs.ext2 failed (is e2fsprogs installed?)"};
    if (!RunQuietly("mount -t ext2 -o loop '" + image + "' '" + folder + "'"))
        return {folder, "no loop device for the ext2 image"};
    return {folder, ""};
}

bool FillFileSystem(const std::string& fillerPath) {
    const int descriptor = open(fillerPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    // Whole pages first, then single bytes, so that no partly used page is left.
    const std::string page(4096, 'f');
    while (write(descriptor, page.data(), page.size()) > 0) {
    }
    while (write(descriptor, "f", 1) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(descriptor);
    return full;
}

unsigned long long FreeBytes(const std::string& folder) {
    struct statvfs status {};
    if (statvfs(folder.c_str(), &status) != 0)
        return 0;
    return static_cast<unsigned long long>(status.f_bavail) * status.f_frsize;
}
