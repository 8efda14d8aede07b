// What the window system's start-up sets for the whole process.
#include "tests/common/ChildProcess.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// In a child: a file-size limit of 16 bytes, then 64 bytes written. The process must live on and
// see a short write, then EFBIG. Exit code 0 when it did.
int WritePastLimit(const std::string& path) {
    const rlimit limit{16, 16};
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    const char bytes[64] = {};
    const bool shortWrite = write(file, bytes, sizeof bytes) == 16;
    const bool refused = write(file, bytes, sizeof bytes) == -1 && errno == EFBIG;
    return shortWrite && refused ? 0 : 1;
}

// A negative result is the signal that ended the child.
TEST(StartUp, WritePastFileSizeLimitFailsInsteadOfEndingProcess) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const std::string path = scratch.PathOf("big");
    EXPECT_EQ(RunInChild([&path] { return WritePastLimit(path); }), 0);
}

} // namespace
