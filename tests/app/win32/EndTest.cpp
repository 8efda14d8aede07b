// The real program ends with exit code 0 when its Quit button is pressed and when its close box
// is, and not on Escape or Enter: it has no Cancel or OK to press.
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

using KeyTest = ProgramWindowTest;

// Posted messages are handled in turn: once the about box that the click after the keys opens is
// there, the keys were handled, and the program still runs.
TEST_F(KeyTest, EscapeAndEnterDoNotEndTheProgram) {
    constexpr unsigned ESCAPE = 0x1B, ENTER = 0x0D;
    for (const int id : {IDC_TRACK, IDC_TITLE, IDC_ADD_FILES, IDC_FILE_LIST, IDC_NAME_PATTERN}) {
        PostKeyStroke(Control(id), ESCAPE);
        PostKeyStroke(Control(id), ENTER);
    }
    Click(IDC_ABOUT);
    EXPECT_EQ(Answer(IDOK).caption, g_aboutBoxTemplate.caption);
    EXPECT_FALSE(m_program.WaitForExit(0).has_value());
}

} // namespace
