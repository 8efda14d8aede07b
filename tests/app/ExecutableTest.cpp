// The real program on a real (virtual) X display: it shows its window and ends with exit code 0
// when asked to close, as a window manager asks, and when its Quit mnemonic is pressed.
#include "tests/app/XvfbSession.h"
#include "tests/common/ScratchFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Window = XvfbSession::Window;

constexpr const char* kCaptionStart = "Brisktune   V1.01  (";

// The program runs with a runtime folder of its own, as a desktop session gives it.
pid_t StartProgram(const std::string& display, const std::string& runtimeFolder) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("WAYLAND_DISPLAY");
        execl(BRISKTUNE_EXECUTABLE, BRISKTUNE_EXECUTABLE, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// The exit status, or -1 when the program is still running after a few seconds (it is killed).
int WaitForExit(pid_t child) {
    int status = 0;
    for (int tries = 0; tries < 200; ++tries) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

struct EndCase {
    const char* name;
    void (*end)(XvfbSession&, Window);
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class ExecutableTest : public ::testing::TestWithParam<EndCase> {
protected:
    void SetUp() override { ASSERT_FALSE(m_runtimeFolder.Path().empty()); }

    ScratchFolder m_runtimeFolder; // made with mode 0700, as a runtime folder must be
};

TEST_P(ExecutableTest, EndsWithExitCodeZero) {
    if (!XvfbSession::Available())
        GTEST_SKIP() << "no Xvfb";
    XvfbSession session;
    ASSERT_TRUE(session.Start());
    const pid_t program = StartProgram(session.DisplayName(), m_runtimeFolder.Path());
    ASSERT_GT(program, 0);
    const Window window = session.WaitForWindow(kCaptionStart);
    if (window == 0) {
        WaitForExit(program);
        FAIL() << "the main window did not appear";
    }
    GetParam().end(session, window);
    EXPECT_EQ(WaitForExit(program), 0);
}

const EndCase kEndCases[] = {
    {"CloseRequest", [](XvfbSession& s, Window w) { s.RequestClose(w); }},
    {"QuitMnemonic", [](XvfbSession& s, Window w) { s.PressAltKey(w, "q"); }},
};

INSTANTIATE_TEST_SUITE_P(RealProgram, ExecutableTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
