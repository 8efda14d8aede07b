#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

#include <string>
#include <utility>

namespace {

using MessageBoxTest = DialogTest;
using UiDriver::SeenModal;

struct BoxCase {
    const char* name;
    const char* caption;
    UINT type;
    int answer;
    const char* expectedCaption;
    std::vector<CString> expectedButtons;
    bool questionIcon;
};

// A box without a caption of its own shows the program's name, the test executable's here.
const BoxCase kBoxCases[] = {
    {"notice without caption", nullptr, MB_OK, IDOK, "platform_tests", {"OK"}, false},
    {"notice with caption", "Error:", MB_OK, IDOK, "Error:", {"OK"}, false},
    {"question answered yes",
     "Clear file list?",
     MB_YESNO | MB_ICONQUESTION,
     IDYES,
     "Clear file list?",
     {"Yes", "No"},
     true},
    {"question answered no",
     "Rename all files?",
     MB_YESNO | MB_ICONQUESTION,
     IDNO,
     "Rename all files?",
     {"Yes", "No"},
     true},
    {"failure report answered OK",
     "Error:",
     MB_OK | MB_NOMOREBOXES,
     IDOK,
     "Error:",
     {"OK", "Go on without messages"},
     false},
    {"failure report going on without more",
     nullptr,
     MB_OK | MB_NOMOREBOXES,
     IDNOMOREBOXES,
     "platform_tests",
     {"OK", "Go on without messages"},
     false},
};

TEST_F(MessageBoxTest, ShowsCaptionButtonsAndIconAndGivesTheAnswer) {
    CTestDlg& dlg = Open();
    for (const BoxCase& row : kBoxCases) {
        SCOPED_TRACE(row.name);
        UiDriver::ModalScript script;
        script.AnswerMessageBox(row.answer);
        EXPECT_EQ(dlg.MessageBox("The message text", row.caption, row.type), row.answer);
        ASSERT_EQ(script.Seen().size(), 1u);
        const SeenModal& seen = script.Seen()[0];
        EXPECT_EQ(seen.kind, SeenModal::Kind::MessageBox);
        EXPECT_EQ(seen.caption, row.expectedCaption);
        EXPECT_EQ(seen.text, "The message text");
        EXPECT_EQ(seen.buttons, row.expectedButtons);
        EXPECT_EQ(seen.questionIcon, row.questionIcon);
        EXPECT_EQ(seen.anyIcon, row.questionIcon);
        EXPECT_TRUE(seen.wholeCaptionFits);
        EXPECT_TRUE(seen.wholeTextFits);
        EXPECT_EQ(script.Pending(), 0);
        EXPECT_EQ(script.Unexpected(), 0);
    }
}

// The caption is not cut in the title bar however short the text, and a long path stays whole.
TEST_F(MessageBoxTest, BoxIsWideEnoughForItsCaptionAndText) {
    const std::string longPath = "/home/someone/Music/" + std::string(120, 'x') + ".mp3";
    const std::pair<const char*, std::string> boxes[] = {
        {"Renaming files", "x"},
        {"Clear file list?", "Clear file list?"},
        {nullptr, "Couldn't write file!"},
        {"A caption much longer than any text of the box itself", "ok"},
        {"Error:", "Couldn't rename\n'" + longPath + "'\n to \n'" + longPath + "' !"},
    };
    CTestDlg& dlg = Open();
    for (const auto& [caption, text] : boxes) {
        SCOPED_TRACE(text);
        UiDriver::ModalScript script;
        script.AnswerMessageBox(IDOK);
        dlg.MessageBox(text.c_str(), caption);
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_TRUE(script.Seen()[0].wholeCaptionFits);
        EXPECT_TRUE(script.Seen()[0].wholeTextFits);
    }
}

// A box that opens with no answer left is closed and counted, so a test cannot hang on it.
TEST_F(MessageBoxTest, UnexpectedBoxIsClosedAndCounted) {
    CTestDlg& dlg = Open();
    UiDriver::ModalScript script;
    script.AnswerMessageBox(IDYES);
    EXPECT_EQ(dlg.MessageBox("first", "Q?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(dlg.MessageBox("second", nullptr, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(script.Unexpected(), 1);
    ASSERT_EQ(script.Seen().size(), 2u);
    EXPECT_EQ(script.Seen()[1].text, "second");
}

// An answer of the wrong kind does not press anything it was not meant for.
TEST_F(MessageBoxTest, AnswerForAnotherKindCountsAsUnexpected) {
    CTestDlg& dlg = Open();
    UiDriver::ModalScript script;
    script.CancelFileDialog();
    EXPECT_EQ(dlg.MessageBox("text", "Error:", MB_OK), IDOK);
    EXPECT_EQ(script.Unexpected(), 1);
    EXPECT_EQ(script.Pending(), 0);
}

// A window without a handle still shows its box, owned by the main window or by nobody.
TEST_F(MessageBoxTest, BoxWithoutOwnerWindowWorks) {
    CWnd nowhere;
    UiDriver::ModalScript script;
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(nowhere.MessageBox("alone"), IDOK);
    EXPECT_EQ(script.Seen().at(0).caption, "platform_tests");
}

} // namespace
