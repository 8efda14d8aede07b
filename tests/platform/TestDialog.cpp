/*
 * Supplies the dialogs, string and icon that window tests run on, and a dialog class that records
 * what reaches it. The constant tables are gathered in kResources, which has to be registered
 * before a template can be found by its number. The fixture registers them in SetUp; Open then
 * builds a CTestDlg and creates its window, and the data exchange attaches the control members.
 * Tests act on those members and read the counters and vectors that the handlers fill, until
 * TearDown destroys the dialog.
 */
#include "tests/platform/TestDialog.h"

#include "platform/PaintDC.h"
#include "platform/Resource.h"
#include "platform/testing/UiDriver.h"

namespace {

using K = ControlKind;

constexpr DWORD TAB = CTL_TABSTOP;
constexpr DWORD OFF = CTL_HIDDEN | CTL_DISABLED;
constexpr DWORD LIST = CTL_REPORT | CTL_SINGLESEL | CTL_SHOWSELALWAYS | CTL_SORTED | CTL_BORDER;

// The default button and Cancel are both hidden and disabled and there is no OK, so no button here
// can be clicked to confirm or cancel. The progress bar is hidden but not disabled.
constexpr ControlTemplate kControls[] = {
    {K::Edit, IDC_LIMITED, "", 10, 10, 100, 12, TAB},
    {K::Edit, IDC_DIGITS, "", 10, 30, 40, 12, CTL_DIGITS | TAB},
    {K::PushButton, IDC_HIDDEN_BUTTON, "Hidden", 120, 10, 50, 14, OFF | TAB},
    {K::PushButton, IDC_PRESS, "&Press", 120, 30, 50, 14, TAB},
    {K::ListView, IDC_LIST, "", 10, 50, 200, 60, LIST | TAB},
    {K::DropDownList, IDC_COMBO, "", 10, 115, 80, 60, CTL_SORTED | CTL_VSCROLL | TAB},
    {K::Progress, IDC_BAR, "", 100, 115, 100, 10, CTL_HIDDEN | CTL_BORDER},
    {K::Label, 3001, "Read &only:", 10, 135, 40, 8, 0},
    {K::Edit, IDC_READONLY, "", 60, 135, 100, 12, CTL_READONLY | CTL_NOBORDER | TAB},
    {K::Edit, IDC_HIDDEN_EDIT, "", 10, 150, 40, 12, OFF | TAB},
    {K::PushButton, IDC_LOCKED_DEFAULT, "Locked", 60, 150, 50, 14, CTL_DEFAULT | OFF},
    {K::PushButton, IDCANCEL, "Cancel", 120, 150, 50, 14, OFF},
    {K::DropDownList, IDC_UNSORTED_COMBO, "", 120, 170, 60, 60, TAB},
};

// Neither ascending nor descending, and the combo lacks CTL_SORTED, so this order should survive;
// sorting would put "Alpha" first.
constexpr const char* kUnsortedItems[] = {"zulu", "Alpha", "mike"};
constexpr ComboItemsTemplate kComboItems[] = {{IDC_UNSORTED_COMBO, kUnsortedItems}};
constexpr AccessibleNameTemplate kNames[] = {{IDC_READONLY, 7}};

constexpr DialogTemplate kTestDialog{IDD_TEST,
                                     "Test dialog",
                                     "MS Sans Serif",
                                     8,
                                     230,
                                     190,
                                     DLG_SYSMENU | DLG_MINIMIZEBOX | DLG_CENTER,
                                     kControls,
                                     kComboItems,
                                     kNames};

constexpr ControlTemplate kOkControls[] = {
    {K::Edit, IDC_LIMITED, "", 10, 10, 100, 12, TAB},
    {K::PushButton, IDC_PRESS, "&Press", 120, 10, 50, 14, TAB},
    {K::PushButton, IDOK, "OK", 120, 30, 50, 14, CTL_DEFAULT | TAB},
};
constexpr DialogTemplate kOkDialog{IDD_TEST_OK, "With OK",   "MS Sans Serif", 8,  180,
                                   50,          DLG_SYSMENU, kOkControls,     {}, {}};

constexpr ControlTemplate kOkCancelControls[] = {
    {K::Edit, IDC_LIMITED, "", 10, 10, 100, 12, TAB},
    {K::PushButton, IDOK, "OK", 120, 10, 50, 14, CTL_DEFAULT | TAB},
    {K::PushButton, IDCANCEL, "Cancel", 120, 30, 50, 14, TAB},
};
constexpr DialogTemplate kOkCancelDialog{IDD_TEST_OK_CANCEL,
                                         "With OK and Cancel",
                                         "MS Sans Serif",
                                         8,
                                         180,
                                         50,
                                         DLG_SYSMENU,
                                         kOkCancelControls,
                                         {},
                                         {}};

// Same controls as in kOkCancelControls except for CTL_DISABLED on Cancel, so a difference in
// behaviour between the two dialogs points to that flag. Keep both lists in step.
constexpr ControlTemplate kLockedCancelControls[] = {
    {K::Edit, IDC_LIMITED, "", 10, 10, 100, 12, TAB},
    {K::PushButton, IDOK, "OK", 120, 10, 50, 14, CTL_DEFAULT | TAB},
    {K::PushButton, IDCANCEL, "Cancel", 120, 30, 50, 14, CTL_DISABLED | TAB},
};
constexpr DialogTemplate kLockedCancelDialog{IDD_TEST_LOCKED_CANCEL,
                                             "With a locked Cancel",
                                             "MS Sans Serif",
                                             8,
                                             180,
                                             50,
                                             DLG_SYSMENU,
                                             kLockedCancelControls,
                                             {},
                                             {}};

constexpr const char* kLongText = "one two three four five six seven eight nine ten";
// The first three labels share text and width and differ in height: 18 is twice 9, and 15 falls
// just short of the second line. The last two share IDC_STATIC, so that number cannot single out
// either of them.
constexpr ControlTemplate kLabelControls[] = {
    {K::Label, IDC_ONE_LINE, kLongText, 10, 10, 40, 9, 0},
    {K::Label, IDC_ALMOST_TWO_LINES, kLongText, 60, 10, 40, 15, 0},
    {K::Label, IDC_TWO_LINES, kLongText, 110, 10, 40, 18, 0},
    {K::Label, IDC_STATIC, "one two", 10, 25, 40, 9, 0},
    {K::Label, IDC_STATIC, kLongText, 60, 28, 40, 9, CTL_NOWORDWRAP},
};
constexpr DialogTemplate kLabelsDialog{
    IDD_TEST_LABELS, "Labels", "MS Sans Serif", 8, 160, 40, DLG_SYSMENU, kLabelControls, {}, {}};

// kResources reaches only the dialogs listed here, so a new template must be added to this table
// as well.
const DialogTemplate* const kDialogs[] = {&kTestDialog, &kOkDialog, &kOkCancelDialog,
                                          &kLockedCancelDialog, &kLabelsDialog};
// A two-by-two picture in two colours.
const char* const kIconXpm[] = {"2 2 2 1", "a c #000000", "b c #FFFFFF", "ab", "ba"};
const IconResource kIcons[] = {{IDI_TEST, kIconXpm}};
const StringResource kStrings[] = {{IDS_TEST, "&Test entry..."}};
const ResourceTable kResources{kDialogs, kStrings, kIcons};

} // namespace

// Can be repeated before each test, as it sets the same pointer again; kResources has static
// storage, so the pointer stays valid.
void RegisterTestResources() {
    AfxSetResourceHandle(&kResources);
}

// Makes no window; that takes Create(), and until then the control members have nothing behind
// them.
CTestDlg::CTestDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

const AFX_MSGMAP* CTestDlg::GetMessageMap() const {
    using D = CTestDlg;
    static const AFX_MSGMAP_ENTRY entries[] = {
        OnBnClicked(IDC_PRESS, &D::OnPress),
        OnNotify(NM_CLICK, IDC_LIST, &D::OnClickList),
        OnNotify(LVN_ITEMCHANGED, IDC_LIST, &D::OnKeySelectList),
        OnWmClose(&D::OnClose),
        OnWmPaint(&D::OnPaint),
    };
    // The link to CDialog's map lets messages without an entry above still find the base class's
    // handlers.
    static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
    return &map;
}

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Attaching the members is what lets tests call m_limited or m_bar directly. The list is the
    // same for the smaller templates, though they hold at most IDC_LIMITED of these controls.
    DDX_Control(pDX, IDC_LIMITED, m_limited);
    DDX_Control(pDX, IDC_DIGITS, m_digits);
    DDX_Control(pDX, IDC_READONLY, m_readOnly);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_COMBO, m_combo);
    DDX_Control(pDX, IDC_UNSORTED_COMBO, m_unsortedCombo);
    DDX_Control(pDX, IDC_BAR, m_bar);
    // Unlike the lines above, this moves a value, in the direction pDX gives; when the dialog is
    // filled, the member's initial text goes into the field.
    DDX_Text(pDX, IDC_READONLY, m_readOnlyText);
}

void CTestDlg::OnOK() {
    // Counted first, so the press is on record whatever the base class then does with the dialog.
    ++m_okPresses;
    CDialog::OnOK();
}

void CTestDlg::OnPress() {
    ++m_presses;
}

void CTestDlg::OnClickList(NMHDR* header, LRESULT* result) {
    EXPECT_EQ(header->idFrom, static_cast<UINT>(IDC_LIST));
    EXPECT_EQ(header->code, NM_CLICK);
    // Starting from -1 searches from row 0. The list is single-selection, so the first hit is the
    // selected row; -1 is stored when no row is selected.
    m_clickSelections.push_back(m_list.GetNextItem(-1, LVNI_SELECTED));
    *result = 0;
}

void CTestDlg::OnKeySelectList(NMHDR* header, LRESULT* result) {
    EXPECT_EQ(header->idFrom, static_cast<UINT>(IDC_LIST));
    EXPECT_EQ(header->code, LVN_ITEMCHANGED);
    m_keySelections.push_back(m_list.GetNextItem(-1, LVNI_SELECTED));
    *result = 0;
}

// Either closes the window itself, as the main window does, or leaves the request to the
// dialog's default handling, as the about box does.
void CTestDlg::OnClose() {
    // Set before the branch, so the request is recorded whether or not the window is destroyed.
    m_closeRequested = true;
    if (m_destroyOnClose)
        DestroyWindow();
    else
        Default();
}

void CTestDlg::OnPaint() {
    ++m_paints;
    CPaintDC dc(this);
    // The null check comes first and skips drawing when there is no context to paint in; the flag
    // is overwritten by each paint.
    m_iconDrawn = dc.GetSafeHdc() != nullptr && dc.DrawIcon(0, 0, AfxFindIcon(IDI_TEST));
}

void DialogTest::SetUp() {
    RegisterTestResources();
}

void DialogTest::TearDown() {
    m_dlg.reset(); // the destructor destroys a window still open
    // Handles events left over from the destruction, so they do not run into the next test.
    UiDriver::ProcessEvents();
}

CTestDlg& DialogTest::Open(UINT templateId) {
    // A second call in one test destroys the earlier dialog here, so references returned before
    // become invalid.
    m_dlg = std::make_unique<CTestDlg>(templateId);
    // ASSERT_TRUE would not compile in a function that returns a reference. After a failed
    // Create() the test therefore goes on with a dialog that has no window.
    EXPECT_TRUE(m_dlg->Create());
    UiDriver::ProcessEvents();
    return *m_dlg;
}
