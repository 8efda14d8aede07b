// A template's dialog on Windows before the program touches any control: drop-downs hold the
// template's items in the layer's order, and digit-only fields take digits only.
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT IDD_ITEMS = 900;
constexpr int IDC_SORTED = 901;
constexpr int IDC_ARRIVAL = 902;

// Both lists get the same items and differ in CTL_SORTED, so a difference in their order can come
// only from that style.
constexpr ControlTemplate kItemControls[] = {
    {ControlKind::DropDownList, IDC_SORTED, "", 10, 10, 80, 60, CTL_SORTED | CTL_TABSTOP},
    {ControlKind::DropDownList, IDC_ARRIVAL, "", 10, 30, 80, 60, CTL_TABSTOP},
};
// Chosen to tell orders apart: comparing plain bytes would give Alpha, Blues, _Under, alpha, rock,
// while the sorted list is expected to ignore case and put the underscore before the letters.
constexpr const char* kArriving[] = {"rock", "Blues", "alpha", "_Under", "Alpha"};
constexpr ComboItemsTemplate kItems[] = {{IDC_SORTED, kArriving}, {IDC_ARRIVAL, kArriving}};
constexpr DialogTemplate kItemsDialog{IDD_ITEMS, "Items",     "MS Sans Serif", 8,      100,
                                      60,        DLG_SYSMENU, kItemControls,   kItems, {}};
constexpr const DialogTemplate* kDialogs[] = {&kItemsDialog};
constexpr ResourceTable kItemsResources{kDialogs, {}, {}};

// Reads the items through the layer's own calls, in the order of their indexes; an empty list
// gives an empty vector.
std::vector<std::string> ItemsOf(HWND combo) {
    CComboBox list;
    list.m_hWnd = combo;
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        items.push_back(text.Bytes());
    }
    // The handle was only borrowed from the dialog, whose control lives on, so the list object
    // lets go of it before it ends.
    list.m_hWnd = nullptr;
    return items;
}

// A template's dialog, open without a window of the program's own around it.
class OpenTemplate {
public:
    // The resource table that holds the template must be set before this runs, as each test does
    // in its first line. A failed Create is kept in m_open for the test to assert on.
    explicit OpenTemplate(UINT id) : m_dialog(id) { m_open = m_dialog.Create(); }
    // Closing here rather than in the tests also covers a test that an ASSERT leaves early.
    ~OpenTemplate() { m_dialog.DestroyWindow(); }
    bool IsOpen() const { return m_open && m_dialog.GetSafeHwnd() != nullptr; }
    HWND Control(int id) const { return static_cast<HWND>(ControlOf(m_dialog.GetSafeHwnd(), id)); }

private:
    CDialog m_dialog;
    bool m_open = false;
};

TEST(Win32TemplateControlsTest, DropDownsHoldTheTemplatesItemsInTheLayersOrder) {
    AfxSetResourceHandle(&kItemsResources);
    OpenTemplate dialog(IDD_ITEMS);
    ASSERT_TRUE(dialog.IsOpen());
    // The words alpha and Alpha differ only in case and stand here as they arrived, alpha first.
    EXPECT_EQ(ItemsOf(dialog.Control(IDC_SORTED)),
              (std::vector<std::string>{"_Under", "alpha", "Alpha", "Blues", "rock"}));
    EXPECT_EQ(ItemsOf(dialog.Control(IDC_ARRIVAL)),
              std::vector<std::string>(std::begin(kArriving), std::end(kArriving)));
    CComboBox sorted;
    sorted.m_hWnd = dialog.Control(IDC_SORTED);
    EXPECT_EQ(sorted.GetCurSel(), CB_ERR);  // a drop-down starts without a selection
    // Jazz follows _Under, alpha, Alpha and Blues, which hold 0 to 3, so it lands at 4 and rock
    // moves on to 5.
    EXPECT_EQ(sorted.AddString("Jazz"), 4); // the program's items join the template's in order
    sorted.m_hWnd = nullptr;
}

TEST(Win32TemplateControlsTest, MainWindowsParameterListHoldsItsItems) {
    AfxSetResourceHandle(&g_resources);
    OpenTemplate dialog(IDD_BRISKTUNE_DIALOG);
    ASSERT_TRUE(dialog.IsOpen());
    const std::vector<std::string> items = ItemsOf(dialog.Control(IDC_PARAM_COMBO));
    ASSERT_EQ(items.size(), 7U);
    EXPECT_EQ(items.front(), "%n - track number");
    EXPECT_EQ(items.back(), "%c - comment");
}

// One way of entering text into one field: enter does the typing or pasting, and kept is what the
// field must hold afterwards.
struct TypingCase {
    const char* name;
    int field;
    void (*enter)(NativeWindow field, const std::string& text);
    std::string entered;
    std::string kept;
};

// Typed letters are dropped one by one, so 19x9-9 leaves 1999, and pasted letters leave the field
// empty. The title case is the counterpart: it shows that an ordinary field still takes letters,
// so the digit rule is not applied to every edit.
const TypingCase TYPING_CASES[] = {
    {"TrackTypedLetters", IDC_TRACK, TypeText, "1a2", "12"},
    {"YearTypedLetters", IDC_YEAR, TypeText, "19x9-9", "1999"},
    {"YearPastedLetters", IDC_YEAR, PasteWithCtrlV, "ab", ""},
    {"YearPastedDigits", IDC_YEAR, PasteFromMenu, "2024", "2024"},
    {"TitleTakesLetters", IDC_TITLE, TypeText, "a1b", "a1b"},
};

TEST(Win32TemplateControlsTest, DigitFieldsTheProgramNeverTouchedTakeDigitsOnly) {
    AfxSetResourceHandle(&g_resources);
    OpenTemplate dialog(IDD_BRISKTUNE_DIALOG);
    ASSERT_TRUE(dialog.IsOpen());
    for (const TypingCase& c : TYPING_CASES) {
        SCOPED_TRACE(c.name);
        HWND field = dialog.Control(c.field);
        ASSERT_NE(field, nullptr);
        // The cases share one dialog and several use the year field; without this the 1999 of one
        // case would still be there when the next enters its text.
        SetNativeText(field, "");
        c.enter(field, c.entered);
        EXPECT_EQ(NativeText(field), c.kept);
    }
}

} // namespace
