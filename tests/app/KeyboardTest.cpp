// The main window's keyboard: Enter and Escape, the Tab walk, hidden controls and mnemonics.
#include "tests/app/MainWindowFixture.h"

#include "platform/Resource.h"
#include "platform/testing/UiDriver.h"

#include <vector>

namespace {

using KeyboardTest = MainWindowFixture;

// A destroyed window has no handle and counts as closed. The handle is tested first, so visibility
// is asked only of a window that still exists; a window that is merely hidden also counts as
// closed.
bool WindowIsOpen(CWnd& window) {
    return window.GetSafeHwnd() != nullptr && window.IsWindowVisible();
}

// The visible, enabled controls with a tab stop, in creation order.
const int kTabOrder[] = {
    IDC_TRACK,     IDC_TITLE,      IDC_ARTIST,       IDC_ALBUM,         IDC_YEAR,
    IDC_GENRE,     IDC_COMMENT,    IDC_WRITE_ALL,    IDC_RENAME_ALL,    IDC_PATH,
    IDC_ADD_FILES, IDC_CLEAR_LIST, IDC_FILE_LIST,    IDC_ALL_TITLE,     IDC_ALL_ARTIST,
    IDC_ALL_ALBUM, IDC_ALL_YEAR,   IDC_ALL_GENRE,    IDC_ALL_COMMENT,   IDC_STATUS,
    IDC_QUIT,      IDC_ABOUT,      IDC_NAME_PATTERN, IDC_DEFAULT_NAMES,
};

TEST_F(KeyboardTest, EnterAndEscapeInEditsDoNotCloseTheWindow) {
    for (int id : {IDC_TRACK, IDC_TITLE, IDC_YEAR, IDC_PATH, IDC_NAME_PATTERN, IDC_STATUS}) {
        SCOPED_TRACE(id);
        // Typing an empty text changes nothing in the field but moves the focus there. The next
        // line makes sure of that, since the keys pressed below go to whatever has the focus.
        UiDriver::TypeText(Dlg(), id, "");
        ASSERT_EQ(UiDriver::FocusedControlId(Dlg()), id);
        UiDriver::PressKeys(Dlg(), "Return");
        UiDriver::PressKeys(Dlg(), "Enter");
        UiDriver::PressKeys(Dlg(), "Escape");
        // This stops the test at once, because a closed window can take no more keys and the
        // remaining fields would only add misleading failures.
        ASSERT_TRUE(WindowIsOpen(Dlg()));
        EXPECT_EQ(UiDriver::FocusedControlId(Dlg()), id);
    }
}

TEST_F(KeyboardTest, EscapeInTheListDoesNotCloseTheWindow) {
    UiDriver::ClickListBesideRows(Dlg(), IDC_FILE_LIST);
    UiDriver::PressKeys(Dlg(), "Escape");
    UiDriver::PressKeys(Dlg(), "Return");
    EXPECT_TRUE(WindowIsOpen(Dlg()));
}

TEST_F(KeyboardTest, HiddenControlsAreNeverShown) {
    const DialogTemplate* dialog = AfxFindDialogTemplate(IDD_BRISKTUNE_DIALOG);
    ASSERT_NE(dialog, nullptr);
    int hidden = 0;
    for (const ControlTemplate& control : dialog->controls) {
        // Labels share the number IDC_STATIC, so that number cannot pick out one control to ask
        // about.
        if ((control.style & CTL_HIDDEN) == 0 || control.id == IDC_STATIC)
            continue;
        SCOPED_TRACE(control.id);
        EXPECT_FALSE(UiDriver::IsControlShown(Dlg(), control.id));
        ++hidden;
    }
    // The exact count keeps the loop from passing without having checked anything. It must change
    // whenever the dialog template gains or loses a hidden control with its own number.
    EXPECT_EQ(hidden, 9); // eight unused controls and the progress bar
}

TEST_F(KeyboardTest, TabWalksVisibleControlsInCreationOrder) {
    // The walk is only right when it starts at the first entry, where a new window puts the focus.
    // Of the 24 presses, the first then lands on IDC_TITLE, the 23rd on IDC_DEFAULT_NAMES and the
    // 24th on IDC_TRACK again.
    ASSERT_EQ(UiDriver::FocusedControlId(Dlg()), kTabOrder[0]);
    std::vector<int> walked;
    for (std::size_t step = 0; step < std::size(kTabOrder); ++step) {
        UiDriver::PressKeys(Dlg(), "Tab");
        walked.push_back(UiDriver::FocusedControlId(Dlg()));
    }
    std::vector<int> expected(std::begin(kTabOrder) + 1, std::end(kTabOrder));
    expected.push_back(kTabOrder[0]); // and round again
    EXPECT_EQ(walked, expected);
}

// The focus starts on the first control, so one step back wraps round to the last entry of
// kTabOrder.
TEST_F(KeyboardTest, ShiftTabWalksBackwards) {
    UiDriver::PressKeys(Dlg(), "Shift+Tab");
    EXPECT_EQ(UiDriver::FocusedControlId(Dlg()), IDC_DEFAULT_NAMES);
    UiDriver::PressKeys(Dlg(), "Shift+Tab");
    EXPECT_EQ(UiDriver::FocusedControlId(Dlg()), IDC_NAME_PATTERN);
}

// Enter presses the focused push button, not a default one.
TEST_F(KeyboardTest, EnterPressesTheFocusedButton) {
    // The pattern is first set to something other than the default, so that finding the default
    // afterwards proves the button was pressed.
    Dlg().m_namePatternEdit.SetWindowText("%t");
    UiDriver::PressKeys(Dlg(), "Shift+Tab"); // to "Default file names"
    UiDriver::PressKeys(Dlg(), "Return");
    EXPECT_EQ(FieldText(IDC_NAME_PATTERN), "[%n] - %a - %t .mp3");
    EXPECT_TRUE(WindowIsOpen(Dlg()));
}

// One mnemonic and the dialog it must open. The answer function fills the script before the keys
// are pressed, and the kind and caption are compared with what the script saw.
struct MnemonicCase {
    const char* keys;
    void (*answer)(UiDriver::ModalScript&);
    UiDriver::SeenModal::Kind kind;
    const char* caption; // nullptr: not checked
};

TEST_F(KeyboardTest, MnemonicsPressTheirButtons) {
    using Kind = UiDriver::SeenModal::Kind;
    // Every answer declines: cancel, No or Escape. The file list and the files stay as they were,
    // so one window can serve all four rows.
    const MnemonicCase cases[] = {
        {"Alt+A", [](UiDriver::ModalScript& s) { s.CancelFileDialog(); }, Kind::FileDialog,
         nullptr},
        {"Alt+C", [](UiDriver::ModalScript& s) { s.AnswerMessageBox(IDNO); }, Kind::MessageBox,
         "Clear file list?"},
        {"Alt+R", [](UiDriver::ModalScript& s) { s.AnswerMessageBox(IDNO); }, Kind::MessageBox,
         "Rename all files?"},
        {"Alt+B", [](UiDriver::ModalScript& s) { s.PressKeysInDialog("Escape"); }, Kind::Dialog,
         "About Brisktune"},
    };
    for (const MnemonicCase& row : cases) {
        SCOPED_TRACE(row.keys);
        // A new script for each row means that Seen() holds this row's dialogs alone.
        UiDriver::ModalScript script;
        row.answer(script);
        UiDriver::PressKeys(Dlg(), row.keys);
        // Exactly one dialog must have opened, and the checks below read entry 0, so the test may
        // not go on without it.
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].kind, row.kind);
        if (row.caption != nullptr) {
            EXPECT_EQ(script.Seen()[0].caption, row.caption);
        }
        EXPECT_EQ(script.Unexpected(), 0);
        EXPECT_TRUE(WindowIsOpen(Dlg()));
    }
}

} // namespace
