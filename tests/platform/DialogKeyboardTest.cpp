/*
 * Sends keys, clicks and close requests to live dialogs and checks where the focus goes, which
 * button presses are counted and whether the dialog stays open. Most tests open a modeless dialog
 * through the fixture, drive it with UiDriver and then read the counters and flags the dialog
 * object kept. The modal tests work the other way round: their answers go into a ModalScript
 * first, because DoModal returns only once the dialog has ended.
 */
#include "platform/WinApp.h"
#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

#include <vector>

namespace {

using DialogKeyboardTest = DialogTest;

// The dialog has seven tab stops, so the seventh Tab comes back to the first one. Shift+Tab from
// there wraps backwards to the last.
TEST_F(DialogKeyboardTest, TabWalksVisibleTabStopsInCreationOrder) {
    CTestDlg& dlg = Open();
    EXPECT_EQ(UiDriver::FocusedControlId(dlg), IDC_LIMITED); // the first tab stop
    std::vector<int> forward;
    for (int step = 0; step < 7; ++step) {
        UiDriver::PressKeys(dlg, "Tab");
        forward.push_back(UiDriver::FocusedControlId(dlg));
    }
    EXPECT_EQ(forward, (std::vector<int>{IDC_DIGITS, IDC_PRESS, IDC_LIST, IDC_COMBO, IDC_READONLY,
                                         IDC_UNSORTED_COMBO, IDC_LIMITED}));
    UiDriver::PressKeys(dlg, "Shift+Tab");
    EXPECT_EQ(UiDriver::FocusedControlId(dlg), IDC_UNSORTED_COMBO);
}

TEST_F(DialogKeyboardTest, HiddenControlsStayHiddenUntilTheProgramShowsThem) {
    CTestDlg& dlg = Open();
    for (int id : {IDC_HIDDEN_BUTTON, IDC_HIDDEN_EDIT, IDC_LOCKED_DEFAULT, IDCANCEL, IDC_BAR}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(UiDriver::IsControlShown(dlg, id));
    }
    EXPECT_TRUE(UiDriver::IsControlShown(dlg, IDC_PRESS));
    EXPECT_FALSE(dlg.m_bar.IsWindowVisible());
    // ShowWindow returns whether the window was visible before the call, not whether the call
    // worked: false when showing the hidden bar, true when hiding it again.
    EXPECT_FALSE(dlg.m_bar.ShowWindow(SW_SHOW)); // it was hidden before
    EXPECT_TRUE(UiDriver::IsControlShown(dlg, IDC_BAR));
    EXPECT_TRUE(dlg.m_bar.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_bar.ShowWindow(SW_HIDE));
    EXPECT_FALSE(UiDriver::IsControlShown(dlg, IDC_BAR));
}

// One key press in a new dialog: whether the dialog is still visible afterwards and how often its
// OK handler ran. Escape ends a dialog with okPresses 0, Enter through OK with 1.
struct KeyCase {
    const char* name;
    UINT templateId;
    const char* keys;
    bool stillOpen;
    int okPresses;
};

// Enter presses the focused button, else the enabled default button; Escape cancels unless Cancel
// is disabled; neither ends a dialog without OK and without an enabled Cancel.
constexpr KeyCase kKeyCases[] = {
    {"no OK: Enter in a field", IDD_TEST, "Return", true, 0},
    {"no OK: Escape", IDD_TEST, "Escape", true, 0},
    {"no OK: keypad Enter", IDD_TEST, "Enter", true, 0},
    {"OK: Enter in a field", IDD_TEST_OK, "Return", false, 1},
    {"OK: Escape without Cancel", IDD_TEST_OK, "Escape", false, 0},
    {"OK and Cancel: Escape", IDD_TEST_OK_CANCEL, "Escape", false, 0},
    {"OK and Cancel: Enter", IDD_TEST_OK_CANCEL, "Return", false, 1},
    {"locked Cancel: Escape", IDD_TEST_LOCKED_CANCEL, "Escape", true, 0},
    {"locked Cancel: Enter", IDD_TEST_LOCKED_CANCEL, "Return", false, 1},
};

TEST_F(DialogKeyboardTest, EnterAndEscapeEndOnlyDialogsThatCanEnd) {
    for (const KeyCase& row : kKeyCases) {
        SCOPED_TRACE(row.name);
        CTestDlg& dlg = Open(row.templateId);
        // The rows describe Enter in a field, so the focus must be there first; on a button, Enter
        // would press that button instead.
        ASSERT_EQ(UiDriver::FocusedControlId(dlg), IDC_LIMITED);
        UiDriver::PressKeys(dlg, row.keys);
        EXPECT_EQ(dlg.IsWindowVisible(), row.stillOpen);
        EXPECT_EQ(dlg.m_okPresses, row.okPresses);
        // Shows that Enter did not go to the ordinary push button in place of the default one.
        EXPECT_EQ(dlg.m_presses, 0);
        // Ends this row's dialog, so that the next row starts with a new object and its counters
        // at zero. The checks above have to come before it, as dlg refers to the object destroyed
        // here.
        m_dlg.reset();
    }
}

// The template has an OK button that Enter would press from a field. With the focus on another
// button, that button gets the press and the dialog stays open.
TEST_F(DialogKeyboardTest, EnterPressesFocusedButtonNotDefault) {
    CTestDlg& dlg = Open(IDD_TEST_OK);
    UiDriver::PressKeys(dlg, "Tab");
    ASSERT_EQ(UiDriver::FocusedControlId(dlg), IDC_PRESS);
    UiDriver::PressKeys(dlg, "Return");
    EXPECT_EQ(dlg.m_presses, 1);
    EXPECT_EQ(dlg.m_okPresses, 0);
    EXPECT_TRUE(dlg.IsWindowVisible());
}

TEST_F(DialogKeyboardTest, MnemonicAndClickPressButton) {
    CTestDlg& dlg = Open();
    UiDriver::PressKeys(dlg, "Alt+P");
    UiDriver::ClickControl(dlg, IDC_PRESS);
    // One press comes from Alt+P and one from the click, so a lost or doubled press changes the
    // sum.
    EXPECT_EQ(dlg.m_presses, 2);
}

// The close box (Alt+F4) and the system menu's Close reach the message map's WM_CLOSE handler.
TEST_F(DialogKeyboardTest, CloseRequestReachesMessageMap) {
    CTestDlg& dlg = Open();
    dlg.m_destroyOnClose = true;
    UiDriver::PressKeys(dlg, "Alt+F4");
    EXPECT_TRUE(dlg.m_closeRequested);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.m_list.GetSafeHwnd(), nullptr); // bound members lose their handles too

    CTestDlg& second = Open();
    second.m_destroyOnClose = true;
    second.SendMessage(WM_SYSCOMMAND, 0xF060 | 0x2); // SC_CLOSE; the low four bits do not count
    EXPECT_TRUE(second.m_closeRequested);
    EXPECT_EQ(second.GetSafeHwnd(), nullptr);
}

// Left to the default, a close request cancels, unless Cancel is disabled.
TEST_F(DialogKeyboardTest, DefaultCloseCancelsUnlessCancelIsDisabled) {
    // The close handler runs in both halves, and the visibility alone tells whether the default
    // handling then cancelled.
    CTestDlg& locked = Open(IDD_TEST);
    UiDriver::PressKeys(locked, "Alt+F4");
    EXPECT_TRUE(locked.m_closeRequested);
    EXPECT_TRUE(locked.IsWindowVisible());

    CTestDlg& open = Open(IDD_TEST_OK_CANCEL);
    UiDriver::PressKeys(open, "Alt+F4");
    EXPECT_TRUE(open.m_closeRequested);
    EXPECT_FALSE(open.IsWindowVisible());
}

// Each row gives one answer to a dialog run by DoModal and names the result it must return. The
// close box counts as Cancel, just like Escape.
TEST_F(DialogKeyboardTest, ModalRunEndsWithItsResult) {
    struct ModalCase {
        const char* name;
        void (*answer)(UiDriver::ModalScript&);
        int expected;
    };
    const ModalCase cases[] = {
        {"Enter", [](UiDriver::ModalScript& s) { s.PressKeysInDialog("Return"); }, IDOK},
        {"Escape", [](UiDriver::ModalScript& s) { s.PressKeysInDialog("Escape"); }, IDCANCEL},
        {"OK button", [](UiDriver::ModalScript& s) { s.ClickButtonInDialog("OK"); }, IDOK},
        {"close box", [](UiDriver::ModalScript& s) { s.CloseDialog(); }, IDCANCEL},
    };
    for (const ModalCase& row : cases) {
        SCOPED_TRACE(row.name);
        UiDriver::ModalScript script;
        // The answer must be queued before DoModal, which blocks this function until the dialog
        // has ended.
        row.answer(script);
        CTestDlg dlg(IDD_TEST_OK_CANCEL);
        EXPECT_EQ(dlg.DoModal(), row.expected);
        EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
        // Nothing pending means the answer was used; nothing unexpected means no other modal
        // window came up.
        EXPECT_EQ(script.Pending(), 0);
        EXPECT_EQ(script.Unexpected(), 0);
        // Stops the test unless exactly one dialog was seen, since the next lines read element 0.
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].kind, UiDriver::SeenModal::Kind::Dialog);
        EXPECT_EQ(script.Seen()[0].caption, "With OK and Cancel");
    }
}

// A modal run ends when its window is destroyed; destroying the main window asks the program to
// end, which also ends the main window's own run.
TEST_F(DialogKeyboardTest, DestroyingMainWindowEndsItsModalRun) {
    UiDriver::ModalScript script;
    script.CloseDialog();
    CTestDlg dlg(IDD_TEST);
    dlg.m_destroyOnClose = true;
    AfxGetApp()->m_pMainWnd = &dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The application object outlives this local dialog, so the pointer must be taken back before
    // dlg goes out of scope, or it would dangle.
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_TRUE(dlg.m_closeRequested);
    EXPECT_EQ(script.Unexpected(), 0);
}

} // namespace
