// The file list on Windows: a virtual native list view over the layer's rows. Rows take the
// layer's order and the native list shows them; the selection stays with its row; 100,000 rows in
// a batch; a click and a key move reach the dialog as the program's handlers expect them.
#include "platform/ListCtrl.h"
#include "platform/win32/NativeTemplate.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each text goes in at index 0, so a list that kept to the index would show A, a, C, b. IN_ORDER
// differs in the last two rows, and that shows the layer's order decides instead.
const char* const ARRIVING[] = {"b.mp3", "C.mp3", "a.mp3", "A.mp3"};
const std::vector<std::string> IN_ORDER = {"A.mp3", "a.mp3", "b.mp3", "C.mp3"};

// Creates the main window's dialog straight from its template, with Record as its event callback,
// and works on the dialog's own list control through m_list.
class Win32ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture itself is the callback's context, so the dialog must be gone before the
        // fixture is; TearDown sees to that.
        m_dialog = CreateNativeDialog(NativeDialogOf(g_mainWindowTemplate), nullptr,
                                      &Win32ListCtrlTest::Record, this);
        ASSERT_NE(m_dialog, nullptr);
        ShowNative(m_dialog, true);
        m_list.m_hWnd = static_cast<HWND>(ControlOf(m_dialog, IDC_FILE_LIST));
        ASSERT_NE(m_list.m_hWnd, nullptr);
        m_list.InsertColumn(0, "File", LVCFMT_LEFT, 150);
        m_list.InsertColumn(1, "Title", LVCFMT_LEFT, 100);
    }
    void TearDown() override {
        // m_list is a member and outlives the dialog, so it lets go of the borrowed handle before
        // the window is destroyed.
        m_list.m_hWnd = nullptr;
        DestroyNative(m_dialog);
    }
    // Static, so that it can be passed as a plain function; the fixture comes back through
    // context. Codes are kept in order of arrival, repeats included.
    static bool Record(void* context, const NativeEvent& event) {
        auto* test = static_cast<Win32ListCtrlTest*>(context);
        // The two notifications the program handles; drawing and focus ones are the list's own.
        const bool handled = event.code == NM_CLICK || event.code == LVN_ITEMCHANGED;
        if (event.kind == NativeEventKind::Notify && event.id == IDC_FILE_LIST && handled)
            test->m_notified.push_back(event.code);
        return true;
    }
    void InsertArriving() {
        for (const char* text : ARRIVING)
            m_list.InsertItem(0, text);
    }
    // Reads count and cells back from the native control, not from m_list, so a row the layer
    // holds but the control doesn't show makes the comparison fail.
    std::vector<std::string> NativeColumn0() const {
        std::vector<std::string> cells;
        for (int row = 0; row < ListViewRowCount(m_list.m_hWnd); ++row)
            cells.push_back(ListViewCell(m_list.m_hWnd, row, 0));
        return cells;
    }
    // The search starts before the first row; the result is -1 when no row is selected.
    int Selected() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }

    NativeWindow m_dialog = nullptr;
    CListCtrl m_list;
    std::vector<unsigned> m_notified;
};

TEST_F(Win32ListCtrlTest, RowsTakeTheLayersOrderAndTheNativeListShowsThem) {
    InsertArriving();
    EXPECT_EQ(NativeColumn0(), IN_ORDER);
    EXPECT_TRUE(m_list.SetItemText(2, 1, "Übers Meer"));
    EXPECT_EQ(ListViewCell(m_list.m_hWnd, 2, 1), "Übers Meer");
    EXPECT_EQ(m_list.GetColumnHeading(1), "Title");
    EXPECT_EQ(m_list.GetColumnWidth(0), 150);
    // "A.mp3" and "a.mp3" must be found at rows 0 and 1, so the search can't stop at the first
    // text that matches with case ignored.
    for (int row = 0; row < static_cast<int>(IN_ORDER.size()); ++row)
        EXPECT_EQ(m_list.FindItem(IN_ORDER[row].c_str()), row) << IN_ORDER[row];
    EXPECT_EQ(m_list.FindItem("c.mp3"), -1); // letter case counts
    EXPECT_TRUE(m_list.DeleteAllItems());
    EXPECT_EQ(ListViewRowCount(m_list.m_hWnd), 0);
}

TEST_F(Win32ListCtrlTest, SelectionStaysWithItsRow) {
    InsertArriving();
    ASSERT_TRUE(m_list.SetSelectedItem(2)); // "b.mp3"
    // "_" sorts before the letters, so the new row lands at 0 and "b.mp3" moves from 2 to 3.
    m_list.InsertItem(0, "_first.mp3");
    EXPECT_EQ(Selected(), 3);
    m_list.SetRedraw(false);
    m_list.InsertItem(0, "0.mp3");
    m_list.SetItemText(4, 0, "0b.mp3"); // the row keeps its place until sorted
    EXPECT_EQ(Selected(), 4);
    // "." sorts before "b", so "0b.mp3" moves from row 4 to row 1, just behind "0.mp3", and takes
    // the selection along.
    m_list.SortItems();
    EXPECT_EQ(Selected(), 1);
    m_list.SetRedraw(true);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(ListViewCell(m_list.m_hWnd, 1, 0), "0b.mp3");
    EXPECT_EQ(ListViewRowCount(m_list.m_hWnd), 6);
    // Nothing clears the record in this test, so this covers the inserts, the selection, the text
    // change and the sort together.
    EXPECT_EQ(m_notified, std::vector<unsigned>{}); // the program's changes notify nothing
}

TEST_F(Win32ListCtrlTest, HundredThousandRowsInOneBatch) {
    constexpr int ROWS = 100000;
    m_list.SetRedraw(false);
    // Rows arrive in falling order, each at the end, so the list has to turn them round. Starting
    // at 100000 gives every number six digits, which makes text order equal number order:
    // "track154321" belongs at row 54321.
    for (int row = ROWS - 1; row >= 0; --row)
        m_list.InsertItem(m_list.GetItemCount(), ("track" + std::to_string(100000 + row)).c_str());
    m_list.SetRedraw(true);
    EXPECT_EQ(ListViewRowCount(m_list.m_hWnd), ROWS);
    EXPECT_EQ(ListViewCell(m_list.m_hWnd, 0, 0), "track100000");
    EXPECT_EQ(m_list.FindItem("track154321"), 54321);
}

TEST_F(Win32ListCtrlTest, ClicksAndMoveKeysReachTheDialog) {
    InsertArriving();
    const NativeRect second = ListViewRowRect(m_list.m_hWnd, 1);
    const NativeRect last = ListViewRowRect(m_list.m_hWnd, 3);
    struct Step {
        const char* name;
        void (*act)(NativeWindow list, const NativeRect& second, const NativeRect& last);
        int selected;
        std::vector<unsigned> notified;
    };
    // The steps share one list and build on each other: each starts from the selection the one
    // before it left, so their order matters.
    const Step steps[] = {
        {"click on a row",
         [](NativeWindow list, const NativeRect& row, const NativeRect&) {
             ClickAt(list, row.left + 5, row.top + 2);
         },
         1,
         {NM_CLICK}},
        {"click beside the rows",
         [](NativeWindow list, const NativeRect&, const NativeRect& row) {
             // Ten pixels below the last row there is no item: the click clears the selection,
             // which the next step needs, and is still reported.
             ClickAt(list, 5, row.bottom + 10);
         },
         -1,
         {NM_CLICK}},
        {"Down with none selected",
         [](NativeWindow list, const NativeRect&, const NativeRect&) {
             PressMoveKey(list, ListMoveKey::Down);
         },
         0,
         {LVN_ITEMCHANGED}},
        {"End",
         [](NativeWindow list, const NativeRect&, const NativeRect&) {
             PressMoveKey(list, ListMoveKey::End);
         },
         3,
         {LVN_ITEMCHANGED}},
        {"Down on the last row",
         [](NativeWindow list, const NativeRect&, const NativeRect&) {
             // Row 3 is already the last, so the selection stays and no change is reported.
             PressMoveKey(list, ListMoveKey::Down);
         },
         3,
         {}},
        {"typing the start of a row",
         [](NativeWindow list, const NativeRect&, const NativeRect&) { TypeText(list, "b"); },
         2,
         {LVN_ITEMCHANGED}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Leaves just this step's notifications to compare, so an extra or repeated one fails the
        // step that caused it.
        m_notified.clear();
        step.act(m_list.m_hWnd, second, last);
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(m_notified, step.notified);
    }
}

} // namespace
