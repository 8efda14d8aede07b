#include "tests/hardening/FileSystemImage.h"

#include "tests/common/InodeFlags.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <linux/loop.h>
#include <linux/magic.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

struct FileSystemRecipe {
    FileSystemKind kind;
    const char* make;  // makes the file system; the image's path follows
    const char* check; // reports faults without changing anything; the image's path follows
    // The FUSE program with its flags, to which the image and the mount point are added, and the
    // same for reading the image back; empty for the kernel's own drivers.
    std::vector<std::string> fuse;
    std::vector<std::string> fuseReadBack;
    bool blockDevice;       // the FUSE program mounts only block devices: a loop device it is
    const char* kernelType; // the kernel's driver, for mount -t
    const char* needs;      // a path that shows the kernel supports it, or nullptr
    const char* caseFoldingFolder; // made inside the mount and set case-folding, or nullptr
};

namespace {

const std::vector<std::string> NONE;

const FileSystemRecipe RECIPES[] = {
    {{"FusefatFat32", true, false, false, false, 20},
     "mkfs.vfat -F 32",
     "fsck.vfat -n",
     {"fusefat", "-f", "-o", "rw+"},
     NONE,
     false,
     nullptr,
     nullptr,
     nullptr},
    {{"ExfatFuse", true, false, false, true, 1000},
     "mkfs.exfat",
     "fsck.exfat -n",
     // -d keeps it in the foreground, where it stays the test's child.
     {"mount.exfat-fuse", "-d"},
     NONE,
     true,
     nullptr,
     nullptr,
     nullptr},
    {{"Ntfs3g", false, true, false, true, 1000},
     "mkntfs -F -f -q",
     "ntfsfix -n",
     {"ntfs-3g", "-o", "no_detach"},
     NONE,
     false,
     nullptr,
     nullptr,
     nullptr},
    {{"Lowntfs3gIgnoreCase", true, true, false, true, 1000},
     "mkntfs -F -f -q",
     "ntfsfix -n",
     {"lowntfs-3g", "-o", "no_detach,ignore_case"},
     {"lowntfs-3g", "-o", "no_detach"},
     false,
     nullptr,
     nullptr,
     nullptr},
    {{"KernelVfat", true, false, true, true, 1000},
     "mkfs.vfat -F 32",
     "fsck.vfat -n",
     NONE,
     NONE,
     false,
     "vfat",
     nullptr,
     nullptr},
    {{"KernelExfat", true, false, true, true, 1000},
     "mkfs.exfat",
     "fsck.exfat -n",
     NONE,
     NONE,
     false,
     "exfat",
     nullptr,
     nullptr},
    {{"Ext4", false, true, true, true, 1000},
     "mkfs.ext4 -q -F",
     "e2fsck -fn",
     NONE,
     NONE,
     false,
     "ext4",
     nullptr,
     nullptr},
    {{"Ext4Casefold", true, true, true, true, 1000},
     "mkfs.ext4 -q -F -O casefold",
     "e2fsck -fn",
     NONE,
     NONE,
     false,
     "ext4",
     "/sys/fs/ext4/features/casefold",
     "folded"},
};

constexpr long long IMAGE_BYTES = 64LL << 20;
constexpr auto MOUNT_WAIT = std::chrono::seconds(10);
constexpr auto DRIVER_EXIT_WAIT = std::chrono::seconds(5);

const FileSystemRecipe& RecipeOf(const FileSystemKind& kind) {
    for (const FileSystemRecipe& recipe : RECIPES) {
        if (std::string(recipe.kind.name) == kind.name)
            return recipe;
    }
    return RECIPES[0];
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Runs a shell command line; the exit status, and what it printed in `output`.
int RunCommand(const std::string& command, std::string& output) {
    FILE* const pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char buffer[4096];
    output.clear();
    for (std::size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, count);
    return pclose(pipe);
}

bool IsInstalled(const std::string& program) {
    std::string ignored;
    return RunCommand("command -v " + program, ignored) == 0;
}

bool KernelHasFileSystem(const std::string& type) {
    std::ifstream table("/proc/filesystems");
    std::stringstream text;
    text << table.rdbuf();
    return (text.str() + "\n").find("\t" + type + "\n") != std::string::npos;
}

// What keeps the recipe from working on this machine; empty when nothing does.
std::string MissingForRecipe(const FileSystemRecipe& recipe) {
    if (geteuid() != 0)
        return "mounting an image needs root";
    const std::string maker =
        std::string(recipe.make).substr(0, std::string(recipe.make).find(' '));
    if (!IsInstalled(maker))
        return maker + " is missing (scripts/install-deps installs it)";
    if (recipe.kernelType == nullptr) {
        if (access("/dev/fuse", R_OK | W_OK) != 0)
            return "no /dev/fuse";
        if (!IsInstalled(recipe.fuse[0]))
            return recipe.fuse[0] + " is missing (scripts/install-deps installs it)";
    } else if (!KernelHasFileSystem(recipe.kernelType)) {
        return std::string("the kernel has no ") + recipe.kernelType + " (see /proc/filesystems)";
    }
    if (recipe.needs != nullptr && access(recipe.needs, F_OK) != 0)
        return std::string("the kernel lacks ") + recipe.needs;
    return {};
}

// Attaches the image to a free loop device that the kernel detaches by itself once nothing holds
// it any more. Gives the open device, or -1; another test may take the free device first.
int AttachLoopDevice(const std::string& image, std::string& device) {
    constexpr int ATTEMPTS = 10;
    const int backing = open(image.c_str(), O_RDWR | O_CLOEXEC);
    const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    int loop = -1;
    for (int attempt = 0; attempt < ATTEMPTS && loop < 0 && backing >= 0 && control >= 0;
         ++attempt) {
        device = "/dev/loop" + std::to_string(ioctl(control, LOOP_CTL_GET_FREE));
        loop = open(device.c_str(), O_RDWR | O_CLOEXEC);
        loop_config config{};
        config.fd = static_cast<unsigned>(backing);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (loop >= 0 && ioctl(loop, LOOP_CONFIGURE, &config) != 0) {
            close(loop);
            loop = -1;
        }
    }
    for (const int descriptor : {backing, control}) {
        if (descriptor >= 0)
            close(descriptor);
    }
    return loop;
}

bool IsFuseMount(const std::string& folder) {
    struct statfs status {};
    return statfs(folder.c_str(), &status) == 0 && status.f_type == FUSE_SUPER_MAGIC;
}

// Waits for the child to end, for at most `limit`; true when it ended.
bool Reaped(pid_t child, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

void PrintTo(const FileSystemKind& kind, std::ostream* out) {
    *out << kind.name;
}

std::vector<FileSystemKind> ImageFileSystemKinds() {
    std::vector<FileSystemKind> kinds;
    for (const FileSystemRecipe& recipe : RECIPES)
        kinds.push_back(recipe.kind);
    return kinds;
}

FileSystemImage::FileSystemImage(const FileSystemKind& kind, const std::string& folder)
    : m_recipe(RecipeOf(kind)), m_image(folder + "/image"), m_mountPoint(folder + "/mount"),
      m_error(MissingForRecipe(m_recipe)) {
    if (!m_error.empty())
        return;
    std::string output;
    if (mkdir(m_mountPoint.c_str(), 0755) != 0 || !std::ofstream(m_image) ||
        truncate(m_image.c_str(), IMAGE_BYTES) != 0 ||
        RunCommand(std::string(m_recipe.make) + " " + Quoted(m_image), output) != 0) {
        m_error = std::string("making the image failed: ") + output;
        return;
    }
    Mount(false);
    if (m_error.empty() && m_recipe.caseFoldingFolder != nullptr &&
        (mkdir(Folder().c_str(), 0755) != 0 || !ChangeInodeFlags(Folder(), FS_CASEFOLD_FL, 0)))
        m_error = "no case-folding folder on ext4";
}

FileSystemImage::~FileSystemImage() {
    Unmount();
}

std::string FileSystemImage::Folder() const {
    return m_recipe.caseFoldingFolder == nullptr ? m_mountPoint
                                                 : m_mountPoint + "/" + m_recipe.caseFoldingFolder;
}

std::string FileSystemImage::Remount() {
    Unmount();
    std::string output;
    if (RunCommand(std::string(m_recipe.check) + " " + Quoted(m_image), output) != 0)
        return "the checker found faults: " + output;
    Mount(true);
    return m_error;
}

void FileSystemImage::Mount(bool readBack) {
    if (m_recipe.kernelType != nullptr) {
        std::string output;
        if (RunCommand(std::string("mount -t ") + m_recipe.kernelType + " -o loop " +
                           Quoted(m_image) + " " + Quoted(m_mountPoint),
                       output) != 0) {
            m_error = "mounting failed (no loop device?): " + output;
            return;
        }
        m_mounted = true;
        return;
    }
    std::vector<std::string> arguments =
        readBack && !m_recipe.fuseReadBack.empty() ? m_recipe.fuseReadBack : m_recipe.fuse;
    std::string device = m_image;
    const int loop = m_recipe.blockDevice ? AttachLoopDevice(m_image, device) : -1;
    if (m_recipe.blockDevice && loop < 0) {
        m_error = "no free loop device";
        return;
    }
    arguments.push_back(device);
    arguments.push_back(m_mountPoint);
    m_error = StartDriver(arguments);
    if (loop >= 0)
        close(loop); // the mount holds it from now on
}

std::string FileSystemImage::StartDriver(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    m_driver = fork();
    m_mounted = m_driver > 0; // from now on unmounting is tried, whatever happens
    if (m_driver == 0) {
        // Should the test die, the driver is told to end, and unmounts as it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_RDWR);
        if (getppid() != parent || quiet < 0 || dup2(quiet, 1) < 0 || dup2(quiet, 2) < 0)
            _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + MOUNT_WAIT;
    while (m_driver > 0 && !IsFuseMount(m_mountPoint)) {
        int status = 0;
        if (waitpid(m_driver, &status, WNOHANG) == m_driver ||
            std::chrono::steady_clock::now() > end) {
            Unmount();
            return arguments[0] + " did not mount " + arguments[arguments.size() - 2];
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return m_driver > 0 ? "" : "fork failed";
}

void FileSystemImage::Unmount() {
    if (m_mounted) {
        // A file still open in a child may keep it busy for a moment; a lazy detach at last.
        for (int attempt = 0; umount2(m_mountPoint.c_str(), 0) != 0; ++attempt) {
            if (errno != EBUSY || attempt == 100) {
                umount2(m_mountPoint.c_str(), MNT_DETACH);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_mounted = false;
    }
    if (m_driver > 0 && !Reaped(m_driver, DRIVER_EXIT_WAIT)) {
        kill(m_driver, SIGKILL);
        waitpid(m_driver, nullptr, 0);
    }
    m_driver = -1;
}
