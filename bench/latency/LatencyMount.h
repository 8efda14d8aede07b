#pragma once
// A latency file system (latency_fs, beside this file) mounted for as long as the object lives: a
// passthrough of a source folder at a mount point that waits `delay` before answering each
// request, as a network share or a slow disk does. The mount point may be the source folder
// itself, which the mount then covers.
//
// Mounting needs /dev/fuse and root; without them, or when the mount does not come up within 10 s,
// the object is not mounted and Error() says why, so that a test or benchmark can skip with that
// reason. The file system ends with the object, and with the process that made it.

#include <chrono>
#include <string>
#include <sys/types.h>

class LatencyMount {
public:
    LatencyMount(const std::string& source, const std::string& mountPoint,
                 std::chrono::microseconds delay);
    ~LatencyMount();
    LatencyMount(const LatencyMount&) = delete;
    LatencyMount& operator=(const LatencyMount&) = delete;

    bool IsMounted() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // Why no latency file system can be mounted here; "" when it can.
    static std::string Unavailable();

private:
    std::string Start(const std::string& source, std::chrono::microseconds delay);
    std::string WaitUntilMounted() const;
    void Stop();

    std::string m_mountPoint;
    pid_t m_server = -1;
    std::string m_error;
};
