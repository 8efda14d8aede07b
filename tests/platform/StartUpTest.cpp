// What the window system's start-up sets for the whole process.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In a child: a file-size limit of 16 bytes, then 64 bytes written. The process must live on and
// see a short write, then EFBIG. Exit code 0 when it did.
[[noreturn]] void WritePastLimit(const std::string& path) {
    const rlimit limit{16, 16};
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(2);
    const char bytes[64] = {};
    const bool shortWrite = write(file, bytes, sizeof bytes) == 16;
    const bool refused = write(file, bytes, sizeof bytes) == -1 && errno == EFBIG;
    _exit(shortWrite && refused ? 0 : 1);
}

TEST(StartUp, WritePastFileSizeLimitFailsInsteadOfEndingProcess) {
    char folder[] = "/tmp/platform-fsize-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/big";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        WritePastLimit(path);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    unlink(path.c_str());
    rmdir(folder);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
