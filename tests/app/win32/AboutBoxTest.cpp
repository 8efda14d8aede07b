// The real program's about box, from the About button and from the system menu's entry: the
// template's caption, texts and size, closed by its OK button, and the main window goes on.
#include "tests/app/win32/ProgramWindow.h"

#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

namespace {

struct OpenCase {
    const char* name;
    void (*open)(NativeWindow window);
};

class AboutBoxTest : public ProgramWindowTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(AboutBoxTest, ShowsTheTemplateAtItsSizeAndClosesWithOk) {
    GetParam().open(m_window);
    NativeWindow box = m_program.WaitForDialog(m_window);
    ASSERT_NE(box, nullptr);
    const TemplateMapping mapping(g_aboutBoxTemplate);
    EXPECT_TRUE(mapping.HasTemplateSize(box));
    const Shown shown = Answer(IDOK);
    EXPECT_EQ(shown.caption, g_aboutBoxTemplate.caption);
    for (const ControlTemplate& control : g_aboutBoxTemplate.controls)
        if (control.kind == ControlKind::Label || control.kind == ControlKind::PushButton) {
            EXPECT_TRUE(shown.Shows(control.text)) << control.text;
        }
    // Back in the main window: it takes input again, and still ends as it should.
    EXPECT_TRUE(IsNativeEnabled(m_window));
    Click(IDC_QUIT);
    EXPECT_EQ(m_program.WaitForExit(), 0ul);
}

const OpenCase OPEN_WAYS[] = {
    {"AboutButton", [](NativeWindow w) { PostClick(NativeControlOf(w, IDC_ABOUT)); }},
    {"SystemMenu", [](NativeWindow w) { PostSystemCommand(w, IDM_ABOUTBOX); }},
};

std::string CaseName(const ::testing::TestParamInfo<OpenCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(RealProgram, AboutBoxTest, ::testing::ValuesIn(OPEN_WAYS), CaseName);

} // namespace
