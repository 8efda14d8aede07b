// The main window's template against the message map and the accessible names.
#include "tests/app/MainWindowFixture.h"

#include "platform/Resource.h"
#include "platform/testing/UiDriver.h"
#include "tests/common/MainWindowNames.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#ifdef _WIN32
#include "platform/win32/sys/testing/AccessibleRead.h"
#endif

namespace {

using TemplateTest = MainWindowFixture;

const DialogTemplate& MainTemplate() {
    const DialogTemplate* dialog = AfxFindDialogTemplate(IDD_BRISKTUNE_DIALOG);
    EXPECT_NE(dialog, nullptr);
    static const DialogTemplate empty{};
    return dialog != nullptr ? *dialog : empty;
}

const ControlTemplate* FindControl(int id) {
    for (const ControlTemplate& control : MainTemplate().controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

std::span<const AFX_MSGMAP_ENTRY> MapEntries(CBrisktuneDlg& dlg) {
    return dlg.GetMessageMap()->entries;
}

TEST_F(TemplateTest, EveryRoutedControlIsAVisibleControlOfTheTemplate) {
    for (const AFX_MSGMAP_ENTRY& entry : MapEntries(Dlg())) {
        if (entry.nID == 0)
            continue;
        SCOPED_TRACE(entry.nID);
        const ControlTemplate* control = FindControl(static_cast<int>(entry.nID));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->style & CTL_HIDDEN, 0u);
    }
}

// No visible button of the window is left without a handler.
TEST_F(TemplateTest, EveryVisibleButtonIsRouted) {
    std::set<UINT> clicked;
    for (const AFX_MSGMAP_ENTRY& entry : MapEntries(Dlg()))
        if (entry.nMessage == WM_COMMAND && entry.nCode == BN_CLICKED)
            clicked.insert(entry.nID);
    int buttons = 0;
    for (const ControlTemplate& control : MainTemplate().controls) {
        if (control.kind != ControlKind::PushButton || (control.style & CTL_HIDDEN) != 0)
            continue;
        SCOPED_TRACE(control.text);
        EXPECT_EQ(clicked.count(static_cast<UINT>(control.id)), 1u);
        ++buttons;
    }
    EXPECT_EQ(buttons, 13);
    EXPECT_EQ(clicked.size(), 13u);
}

TEST_F(TemplateTest, WindowMessagesAreRoutedOnce) {
    std::map<UINT, int> windowMessages;
    for (const AFX_MSGMAP_ENTRY& entry : MapEntries(Dlg()))
        if (entry.nID == 0)
            ++windowMessages[entry.nMessage];
    const std::map<UINT, int> expected = {
        {WM_SYSCOMMAND, 1}, {WM_PAINT, 1}, {WM_QUERYDRAGICON, 1}, {WM_CLOSE, 1}, {WM_DROPFILES, 1}};
    EXPECT_EQ(windowMessages, expected);
}

// Clicks and the keys that move the highlight both reach the list's handlers.
TEST_F(TemplateTest, ListClicksAndKeyMovesAreRouted) {
    std::vector<std::pair<UINT, UINT>> notifications;
    for (const AFX_MSGMAP_ENTRY& entry : MapEntries(Dlg()))
        if (entry.nMessage == WM_NOTIFY)
            notifications.emplace_back(entry.nCode, entry.nID);
    const std::vector<std::pair<UINT, UINT>> expected = {{NM_CLICK, IDC_FILE_LIST},
                                                         {LVN_ITEMCHANGED, IDC_FILE_LIST}};
    EXPECT_EQ(notifications, expected);
}

TEST_F(TemplateTest, ControlsCarryTheirAccessibleNames) {
#ifdef _WIN32
    if (const std::string why = WineShowsNoAccessibleNames(); !why.empty())
        GTEST_SKIP() << why;
#endif
    for (const auto& [id, name] : kMainWindowNames)
        EXPECT_EQ(UiDriver::AccessibleName(Dlg(), id), name) << "control " << id;
}

TEST_F(TemplateTest, WindowShapeAndStyle) {
    const DialogTemplate& dialog = MainTemplate();
    EXPECT_EQ(dialog.controls.size(), 56u);
    EXPECT_EQ(dialog.cx, 476);
    EXPECT_EQ(dialog.cy, 335);
    EXPECT_EQ(dialog.style, DLG_SYSMENU | DLG_MINIMIZEBOX | DLG_CENTER | DLG_APPWINDOW);
    EXPECT_EQ(FindControl(IDOK), nullptr); // Enter and Escape never end the window
    ASSERT_NE(FindControl(IDCANCEL), nullptr);
    EXPECT_EQ(FindControl(IDCANCEL)->style & CTL_DISABLED, CTL_DISABLED);
}

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The shown controls with numbers, as the window system placed them: inside the client area and
// clear of each other (group boxes are meant to enclose others and are left out).
TEST_F(TemplateTest, ShownControlsFitAndDoNotOverlap) {
    CRect client;
    Dlg().GetClientRect(&client);
    std::vector<std::pair<int, CRect>> placed;
    for (const ControlTemplate& control : MainTemplate().controls) {
        if (control.id == IDC_STATIC || control.kind == ControlKind::GroupBox ||
            !UiDriver::IsControlShown(Dlg(), control.id))
            continue;
        const CRect rect = UiDriver::ControlRect(Dlg(), control.id);
        SCOPED_TRACE(control.id);
        EXPECT_GT(rect.Width(), 0);
        EXPECT_GT(rect.Height(), 0);
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= client.Width() &&
                    rect.bottom <= client.Height());
        for (const auto& [otherId, other] : placed)
            EXPECT_FALSE(Overlap(rect, other)) << "overlaps control " << otherId;
        placed.emplace_back(control.id, rect);
    }
    EXPECT_EQ(placed.size(), 32u);
}

// Measured at the test's 96 dpi in the stand-in font: a label too small for its text drops its
// last line ("%l - Album Name" showed as "%l - Album").
TEST_F(TemplateTest, EveryLabelShowsItsWholeText) {
    EXPECT_EQ(UiDriver::CutLabels(Dlg()), std::vector<CString>{});
}

} // namespace
