// The about box: its texts, the ways it ends, and the system command that opens it.
#include "tests/app/MainWindowFixture.h"

#include "platform/Resource.h"
#include "platform/testing/UiDriver.h"

namespace {

using AboutBoxTest = MainWindowFixture;

// One way to end the box. The name labels a failure in the trace, and answer queues one action in
// the script it is given; a plain function pointer suffices because the lambdas in the table
// capture nothing.
struct EndCase {
    const char* name;
    void (*answer)(UiDriver::ModalScript&);
};

TEST_F(AboutBoxTest, OpensFromTheButtonAndEndsEveryWay) {
    const EndCase cases[] = {
        {"OkButton", [](UiDriver::ModalScript& s) { s.ClickButtonInDialog("OK"); }},
        {"Enter", [](UiDriver::ModalScript& s) { s.PressKeysInDialog("Return"); }},
        {"Escape", [](UiDriver::ModalScript& s) { s.PressKeysInDialog("Escape"); }},
        {"CloseBox", [](UiDriver::ModalScript& s) { s.CloseDialog(); }},
    };
    for (const EndCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new script for each way, so Seen() counts this round's box only. The answer is queued
        // before the click because the box must have opened and ended by the time ClickControl
        // returns.
        UiDriver::ModalScript script;
        row.answer(script);
        UiDriver::ClickControl(Dlg(), IDC_ABOUT);
        // Stops the test here when no box came up, since the lines below index Seen()[0].
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].kind, UiDriver::SeenModal::Kind::Dialog);
        EXPECT_EQ(script.Seen()[0].caption, "About Brisktune");
        EXPECT_EQ(script.Pending(), 0);
        EXPECT_EQ(script.Unexpected(), 0);
        // A modal box disables its owner while it is open, so the main window must be enabled
        // again, and the next round clicks in it.
        EXPECT_TRUE(Dlg().IsWindowVisible());
        EXPECT_TRUE(Dlg().IsWindowEnabled());
    }
}

// The low four bits of a system command are the window system's and do not count.
TEST_F(AboutBoxTest, SystemCommandOpensItWhateverTheLowBits) {
    // OR changes nothing above the low four bits, so a handler that compared the whole command
    // value would fail for 0x1 and 0xF.
    for (UINT command : {IDM_ABOUTBOX, IDM_ABOUTBOX | 0x1u, IDM_ABOUTBOX | 0xFu}) {
        SCOPED_TRACE(command);
        UiDriver::ModalScript script;
        script.ClickButtonInDialog("OK");
        Dlg().SendMessage(WM_SYSCOMMAND, command);
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].caption, "About Brisktune");
    }
}

TEST_F(AboutBoxTest, OtherSystemCommandsDoNotOpenIt) {
    UiDriver::ModalScript script;
    // Adding 0x10 leaves the low four bits as they are and raises the rest by one step, which
    // makes it the nearest command that must not match.
    Dlg().SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX + 0x10);
    EXPECT_TRUE(script.Seen().empty());
    EXPECT_TRUE(Dlg().IsWindowVisible());
}

TEST_F(AboutBoxTest, TemplateNamesProgramAndVersion) {
    const DialogTemplate* about = AfxFindDialogTemplate(IDD_ABOUTBOX);
    ASSERT_NE(about, nullptr);
    EXPECT_STREQ(about->caption, "About Brisktune");
    // Must hold before controls are read by index; the checks below depend on their order in the
    // template.
    ASSERT_EQ(about->controls.size(), 7u);
    EXPECT_EQ(about->controls[0].kind, ControlKind::Icon);
    EXPECT_STREQ(about->controls[1].text, "Brisktune Version 1.01");
    EXPECT_EQ(about->controls[3].id, IDOK);
    EXPECT_NE(about->controls[3].style & CTL_DEFAULT, 0u);
    CString text;
    ASSERT_TRUE(AfxLoadString(IDS_ABOUTBOX, text));
    EXPECT_EQ(text, "&About Brisktune...");
}

} // namespace
