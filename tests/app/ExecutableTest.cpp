// The real program on a real (virtual) X display: it shows its window and ends with exit code 0
// when asked to close, as a window manager asks, and when its Quit mnemonic is pressed.
#include "tests/app/XvfbSession.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Window = XvfbSession::Window;

constexpr const char* kCaptionStart = "Brisktune   V1.01  (";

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
    const pid_t program = session.StartProgram(m_runtimeFolder.Path());
    ASSERT_GT(program, 0);
    const Window window = session.WaitForWindow(kCaptionStart);
    if (window == 0) {
        XvfbSession::WaitForExit(program);
        FAIL() << "the main window did not appear";
    }
    GetParam().end(session, window);
    EXPECT_EQ(XvfbSession::WaitForExit(program), 0);
}

const EndCase kEndCases[] = {
    {"CloseRequest", [](XvfbSession& s, Window w) { s.RequestClose(w); }},
    {"QuitMnemonic", [](XvfbSession& s, Window w) { s.PressAltKey(w, "q"); }},
};

INSTANTIATE_TEST_SUITE_P(RealProgram, ExecutableTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
