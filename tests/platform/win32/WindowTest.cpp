// Windows and message boxes on Windows, through CWnd on the real native controls of the main
// window's template: texts as UTF-8 both ways, showing, enabling, and boxes answered as a user
// would.
#include "platform/WinApp.h"
#include "platform/Wnd.h"
#include "platform/win32/sys/testing/ModalAnswer.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "tests/platform/win32/NativeMainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Win32WindowTest : public NativeMainWindowTest {
protected:
    // The base set-up goes first because it provides the dialog whose controls are bound here. A
    // failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on an unbound
    // control.
    void SetUp() override {
        NativeMainWindowTest::SetUp();
        ASSERT_TRUE(Bind(m_title, IDC_TITLE));
        ASSERT_TRUE(Bind(m_progress, IDC_PROGRESS));
    }

    // A message box without a caption of its own shows this name, so it has to match the literal
    // in the message box test.
    CWinApp m_app{"Brisktune"};
    CWnd m_title;
    CWnd m_progress;
};

TEST_F(Win32WindowTest, TextGoesInAndComesBackAsTheSameUtf8) {
    // The third text mixes characters of two, three and four UTF-8 bytes; the last of them needs a
    // surrogate pair in UTF-16. The 10,000 letters catch a fixed buffer on either way.
    const std::string texts[] = {"", "Song", "Caf\xC3\xA9 \xE2\x99\xAB \xF0\x9F\x8E\xB5",
                                 std::string(10000, 'x')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        m_title.SetWindowText(text.c_str());
        CString back;
        m_title.GetWindowText(back);
        EXPECT_EQ(back.Bytes(), text);
        EXPECT_EQ(NativeText(m_title.m_hWnd), text);
    }
    EXPECT_EQ(m_title.GetDlgCtrlID(), IDC_TITLE);
}

TEST_F(Win32WindowTest, ShowAndEnableReportThePreviousState) {
    // The dialog has to be visible first: Windows calls a control visible only when its parents
    // are visible too.
    ShowNative(m_dialog, true);
    EXPECT_FALSE(m_progress.IsWindowVisible()); // hidden by its template
    // ShowWindow gives the state before the call, not success: false for the first showing, true
    // for the hiding after it.
    EXPECT_FALSE(m_progress.ShowWindow(SW_SHOW));
    EXPECT_TRUE(m_progress.IsWindowVisible());
    EXPECT_TRUE(m_progress.ShowWindow(SW_HIDE));
    EXPECT_FALSE(m_progress.IsWindowVisible());
    // EnableWindow tells whether the window was disabled before, so disabling an enabled control
    // gives false and enabling it again gives true.
    EXPECT_FALSE(m_title.EnableWindow(false));
    EXPECT_FALSE(m_title.IsWindowEnabled());
    EXPECT_TRUE(m_title.EnableWindow(true));
    EXPECT_TRUE(m_title.IsWindowEnabled());
    CRect client;
    m_title.GetClientRect(&client);
    EXPECT_GT(client.Width(), 0);
    EXPECT_GT(client.Height(), 0);
}

TEST_F(Win32WindowTest, PendingPaintingHappensWhileInputStaysQueued) {
    ShowNative(m_dialog, true);
    m_title.SetWindowText("Reading 1 of 10,000");
    // The key press is only posted. If painting ran the whole message queue, it would be taken out
    // and the later check for it would fail.
    PostKeyPress(m_title.m_hWnd, 'X');
    // Without a paint request waiting here, finding none afterwards would prove nothing.
    ASSERT_TRUE(WaitsForPaint(m_title.m_hWnd));
    PaintPendingWindows();
    EXPECT_FALSE(WaitsForPaint(m_title.m_hWnd));
    EXPECT_TRUE(KeyPressWaits());
    EXPECT_EQ(NativeText(m_title.m_hWnd), "Reading 1 of 10,000");
}

struct BoxCase {
    const char* name;
    const char* caption; // nullptr: the program's name
    UINT type;
    int press;
    int answer;
    std::vector<std::string> texts; // the box's text and buttons
};

const BoxCase BOX_CASES[] = {
    {"QuestionYes",
     "Clear file list?",
     MB_YESNO | MB_ICONQUESTION,
     IDYES,
     IDYES,
     {"Clear file list?", "&Yes", "&No"}},
    {"QuestionNo",
     "Clear file list?",
     MB_YESNO | MB_ICONQUESTION,
     IDNO,
     IDNO,
     {"Clear file list?", "&Yes", "&No"}},
    {"NoticeWithProgramName", nullptr, MB_OK, IDOK, IDOK, {"Clear file list?", "OK"}},
};

TEST_F(Win32WindowTest, MessageBoxesShowTheirTextAndGiveTheButtonPressed) {
    for (const BoxCase& c : BOX_CASES) {
        SCOPED_TRACE(c.name);
        // The answer is prepared before the call, because MessageBox does not return until the box
        // is closed.
        ModalAnswer answer = ModalAnswer::PressButton(c.press);
        EXPECT_EQ(m_title.MessageBox("Clear file list?", c.caption, c.type), c.answer);
        EXPECT_EQ(answer.Caption(), c.caption ? c.caption : "Brisktune");
        // In any order: Windows and Wine create a box's controls in orders of their own.
        std::vector<std::string> texts = answer.Texts();
        std::erase(texts, ""); // the icon
        std::vector<std::string> expected = c.texts;
        std::sort(texts.begin(), texts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
    }
}

TEST_F(Win32WindowTest, FailureReportCanGoOnWithoutFurtherBoxes) {
    for (const int press : {IDOK, IDNOMOREBOXES}) {
        SCOPED_TRACE(press);
        ModalAnswer answer = ModalAnswer::PressButton(press);
        EXPECT_EQ(m_title.MessageBox("Couldn't write file!", "Error:", MB_OK | MB_NOMOREBOXES),
                  press);
        EXPECT_EQ(answer.Caption(), "Error:");
        // Only the presence of each text is checked, so other texts in the box, in whatever order,
        // do no harm.
        const std::vector<std::string> texts = answer.Texts();
        for (const char* shown : {"Couldn't write file!", "OK", "Go on without messages"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    }
}

} // namespace
