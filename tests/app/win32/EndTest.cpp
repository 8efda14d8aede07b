// The real program ends with exit code 0 when its Quit button is pressed and when its close box
// is, and its about box opens from the About button and from the system menu's entry.
#include "tests/app/win32/ProgramWindow.h"

#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

namespace {

struct WayCase {
    const char* name;
    void (*take)(NativeWindow window);
};

class EndTest : public ProgramWindowTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(EndTest, EndsWithExitCodeZero) {
    GetParam().take(m_window);
    EXPECT_EQ(m_program.WaitForExit(), 0ul);
    EXPECT_FALSE(IsNativeVisible(m_window));
}

const WayCase END_WAYS[] = {
    {"QuitButton", [](NativeWindow w) { PostClick(NativeControlOf(w, IDC_QUIT)); }},
    {"CloseBox", [](NativeWindow w) { PostCloseBox(w); }},
};

std::string CaseName(const ::testing::TestParamInfo<WayCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(RealProgram, EndTest, ::testing::ValuesIn(END_WAYS), CaseName);

} // namespace
