#include "bench/latency/LatencyMount.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto MOUNT_WAIT = std::chrono::seconds(10);
constexpr auto POLL = std::chrono::milliseconds(5);

// A mount point is mounted once it lies on another device than the folder that holds it.
bool IsMountPoint(const std::string& folder) {
    struct stat inside {};
    struct stat parent {};
    const std::string above = std::filesystem::path(folder).parent_path().string();
    return stat(folder.c_str(), &inside) == 0 && stat(above.c_str(), &parent) == 0 &&
           inside.st_dev != parent.st_dev;
}

// Waits for the child until the deadline; true when it has ended (and was reaped).
bool WaitForExit(pid_t child, std::chrono::steady_clock::duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return true;
        std::this_thread::sleep_for(POLL);
    }
    return false;
}

} // namespace

LatencyMount::LatencyMount(const std::string& source, const std::string& mountPoint,
                           std::chrono::microseconds delay)
    : m_mountPoint(std::filesystem::absolute(mountPoint).lexically_normal().string()) {
    m_error = Unavailable();
    if (m_error.empty())
        m_error = Start(std::filesystem::absolute(source).string(), delay);
    if (m_error.empty())
        m_error = WaitUntilMounted();
    if (!m_error.empty())
        Stop();
}

LatencyMount::~LatencyMount() {
    Stop();
}

std::string LatencyMount::Unavailable() {
    if (geteuid() != 0)
        return "mounting the latency file system needs root";
    if (access("/dev/fuse", R_OK | W_OK) != 0)
        return std::string("no usable /dev/fuse: ") + std::strerror(errno);
    return "";
}

std::string LatencyMount::Start(const std::string& source, std::chrono::microseconds delay) {
    const std::string microseconds = std::to_string(delay.count());
    m_server = fork();
    if (m_server < 0)
        return std::string("fork: ") + std::strerror(errno);
    if (m_server == 0) {
        // The file system goes when the program that mounted it goes, even by a crash.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl(LATENCY_FS_PROGRAM, LATENCY_FS_PROGRAM, source.c_str(), m_mountPoint.c_str(),
              microseconds.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return "";
}

std::string LatencyMount::WaitUntilMounted() const {
    const auto deadline = std::chrono::steady_clock::now() + MOUNT_WAIT;
    while (!IsMountPoint(m_mountPoint)) {
        int status = 0;
        if (waitpid(m_server, &status, WNOHANG) == m_server)
            return "latency_fs ended before mounting (exit status " +
                   std::to_string(WEXITSTATUS(status)) + ")";
        if (std::chrono::steady_clock::now() > deadline)
            return "latency_fs did not mount within 10 s";
        std::this_thread::sleep_for(POLL);
    }
    return "";
}

// The server unmounts on SIGTERM once its requests are answered; a server that does not end is
// detached and killed, so no mount outlives the object.
void LatencyMount::Stop() {
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    if (!WaitForExit(m_server, MOUNT_WAIT)) {
        umount2(m_mountPoint.c_str(), MNT_DETACH);
        kill(m_server, SIGKILL);
        waitpid(m_server, nullptr, 0);
    }
    m_server = -1;
}
