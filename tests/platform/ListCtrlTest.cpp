#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

#include <algorithm>
#include <random>
#include <string>

namespace {

class ListCtrlTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Open();
        m_dlg->m_list.InsertColumn(0, "Path", LVCFMT_LEFT, 150);
        m_dlg->m_list.InsertColumn(1, "Title", LVCFMT_LEFT, 80);
    }

    CListCtrl& List() { return m_dlg->m_list; }

    std::vector<std::string> Column0() {
        std::vector<std::string> texts;
        for (int row = 0; row < List().GetItemCount(); ++row)
            texts.push_back(List().GetItemText(row, 0).Bytes());
        return texts;
    }
};

TEST_F(ListCtrlTest, InsertsEachRowAtItsSortedPlace) {
    struct Insertion {
        const char* text;
        int expectedIndex;
    };
    // Letter case is ignored first, then the exact bytes decide.
    const Insertion insertions[] = {
        {"/m/b.mp3", 0}, {"/m/d.mp3", 1}, {"/m/a.mp3", 0},        {"/m/C.mp3", 2},
        {"/m/c.mp3", 3}, {"/m/B.mp3", 1}, {"/m/\xc3\xa9.mp3", 6}, {"/m/a.mp3", 1},
    };
    for (const Insertion& insertion : insertions) {
        SCOPED_TRACE(insertion.text);
        EXPECT_EQ(List().InsertItem(List().GetItemCount(), insertion.text),
                  insertion.expectedIndex);
    }
    const std::vector<std::string> expected = {"/m/a.mp3", "/m/a.mp3",       "/m/B.mp3",
                                               "/m/b.mp3", "/m/C.mp3",       "/m/c.mp3",
                                               "/m/d.mp3", "/m/\xc3\xa9.mp3"};
    EXPECT_EQ(Column0(), expected);
    EXPECT_EQ(List().GetItemText(0, 1), "");
}

TEST_F(ListCtrlTest, FindsExactTextOnly) {
    for (const char* text : {"/m/Song.mp3", "/m/song.mp3", "/m/other.mp3", "/m/song.mp3 "})
        List().InsertItem(List().GetItemCount(), text);
    for (const char* text : {"/m/Song.mp3", "/m/song.mp3", "/m/other.mp3", "/m/song.mp3 "}) {
        SCOPED_TRACE(text);
        const int row = List().FindItem(text);
        ASSERT_GE(row, 0);
        EXPECT_EQ(List().GetItemText(row, 0), text);
    }
    EXPECT_EQ(List().FindItem("/m/SONG.mp3"), -1);
    EXPECT_EQ(List().FindItem("/m/song.mp"), -1);
    EXPECT_EQ(List().FindItem(""), -1);
}

// Changing column 0 keeps every row at its index; finding still works, and SortItems restores
// the order with the selection staying on its row.
// A Find that misses remembers where its text would go; changes in between must not let a later
// insert of that text land on the remembered place.
TEST_F(ListCtrlTest, InsertAfterAMissedFindLandsInOrder) {
    struct Between {
        const char* name;
        void (*change)(CListCtrl& list);
        std::vector<std::string> expected;
    };
    const Between cases[] = {
        {"nothing", [](CListCtrl&) {}, {"/m/a", "/m/c", "/m/e"}},
        {"another insert ahead",
         [](CListCtrl& list) { list.InsertItem(0, "/m/b"); },
         {"/m/a", "/m/b", "/m/c", "/m/e"}},
        {"column 0 changed, then sorted",
         [](CListCtrl& list) {
             list.SetItemText(0, 0, "/m/z");
             list.SortItems();
         },
         {"/m/c", "/m/e", "/m/z"}},
        {"all deleted", [](CListCtrl& list) { list.DeleteAllItems(); }, {"/m/c"}},
    };
    for (const Between& row : cases) {
        SCOPED_TRACE(row.name);
        List().DeleteAllItems();
        List().InsertItem(0, "/m/a");
        List().InsertItem(1, "/m/e");
        EXPECT_EQ(List().FindItem("/m/c"), -1);
        row.change(List());
        List().InsertItem(List().GetItemCount(), "/m/c");
        EXPECT_EQ(Column0(), row.expected);
        const auto place = std::find(row.expected.begin(), row.expected.end(), "/m/c");
        EXPECT_EQ(List().FindItem("/m/c"), place - row.expected.begin());
    }
}

TEST_F(ListCtrlTest, SetItemTextNeverResortsUntilSortItems) {
    for (const char* text : {"/m/a", "/m/b", "/m/c", "/m/d"})
        List().InsertItem(List().GetItemCount(), text);
    ASSERT_TRUE(List().SetSelectedItem(0));
    ASSERT_TRUE(List().SetItemText(0, 0, "/m/z"));
    ASSERT_TRUE(List().SetItemText(0, 1, "title of z"));
    EXPECT_EQ(Column0(), (std::vector<std::string>{"/m/z", "/m/b", "/m/c", "/m/d"}));
    EXPECT_EQ(List().FindItem("/m/z"), 0);
    EXPECT_EQ(List().FindItem("/m/d"), 3);
    List().InsertItem(0, "/m/e");

    List().SortItems();
    EXPECT_EQ(Column0(), (std::vector<std::string>{"/m/b", "/m/c", "/m/d", "/m/e", "/m/z"}));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 4);
    EXPECT_EQ(List().GetItemText(4, 1), "title of z");
    EXPECT_EQ(List().FindItem("/m/c"), 1);
}

TEST_F(ListCtrlTest, CellsHoldTextsOfAnyLength) {
    const std::string longText(5000, 'x');
    List().InsertItem(0, longText.c_str());
    EXPECT_TRUE(List().SetItemText(0, 1, longText.c_str()));
    EXPECT_EQ(List().GetItemText(0, 0).Bytes(), longText);
    EXPECT_EQ(List().GetItemText(0, 1).Bytes(), longText);
    EXPECT_EQ(List().GetItemText(1, 0), "");
    EXPECT_EQ(List().GetItemText(0, 7), "");
    EXPECT_FALSE(List().SetItemText(1, 0, "no such row"));
}

TEST_F(ListCtrlTest, ColumnsKeepInsertionNumbersAndWidths) {
    EXPECT_EQ(List().GetColumnCount(), 2);
    EXPECT_EQ(List().GetColumnHeading(0), "Path");
    EXPECT_EQ(List().GetColumnHeading(1), "Title");
    EXPECT_EQ(List().GetColumnWidth(0), 150);
    EXPECT_TRUE(List().SetColumnWidth(1, 50));
    EXPECT_EQ(List().GetColumnWidth(1), 50);
    EXPECT_FALSE(List().SetColumnWidth(2, 50));
}

TEST_F(ListCtrlTest, SelectionByProgramAndDeleteAll) {
    for (const char* text : {"/m/a", "/m/b"})
        List().InsertItem(List().GetItemCount(), text);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_TRUE(List().SetSelectedItem(1));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(List().GetNextItem(1, LVNI_SELECTED), -1);
    EXPECT_TRUE(List().SetSelectedItem(-1));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_FALSE(List().SetSelectedItem(2));
    EXPECT_TRUE(m_dlg->m_clickSelections.empty()); // the program's selection sends nothing
    EXPECT_TRUE(List().DeleteAllItems());
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(List().FindItem("/m/a"), -1);
}

// Item data starts at 0 and stays with its row when rows sort in ahead of it, when its column 0
// changes and the list is sorted again; deleting all rows takes it along.
TEST_F(ListCtrlTest, ItemDataMovesWithItsRow) {
    List().InsertItem(0, "/m/c");
    EXPECT_EQ(List().GetItemData(0), 0u);
    EXPECT_TRUE(List().SetItemData(0, 3));
    EXPECT_FALSE(List().SetItemData(1, 9));
    List().InsertItem(1, "/m/a");
    EXPECT_EQ(List().GetItemData(1), 3u);
    EXPECT_EQ(List().GetItemData(0), 0u);
    ASSERT_TRUE(List().SetItemText(1, 0, "/m/0"));
    List().SortItems();
    EXPECT_EQ(List().GetItemData(0), 3u);
    EXPECT_EQ(List().GetItemData(2), 0u); // out of range
    List().DeleteAllItems();
    List().InsertItem(0, "/m/c");
    EXPECT_EQ(List().GetItemData(0), 0u);
}

// NM_CLICK comes for every mouse click, after the click has changed the selection; a click
// beside the rows leaves none selected. Keys that select another row send LVN_ITEMCHANGED instead.
TEST_F(ListCtrlTest, MouseClicksAndKeysNotifyAfterTheSelectionChanged) {
    for (const char* text : {"/m/a", "/m/b", "/m/c"})
        List().InsertItem(List().GetItemCount(), text);
    UiDriver::ClickListRow(*m_dlg, IDC_LIST, 1);
    UiDriver::ClickListRow(*m_dlg, IDC_LIST, 1);
    UiDriver::ClickListRow(*m_dlg, IDC_LIST, 2);
    UiDriver::ClickListBesideRows(*m_dlg, IDC_LIST);
    EXPECT_EQ(m_dlg->m_clickSelections, (std::vector<int>{1, 1, 2, -1}));
    EXPECT_TRUE(m_dlg->m_keySelections.empty());

    UiDriver::ClickListRow(*m_dlg, IDC_LIST, 0);
    ASSERT_EQ(UiDriver::FocusedControlId(*m_dlg), IDC_LIST);
    // Up on the first row and Space select no other row: nothing is sent for them.
    UiDriver::PressKeys(*m_dlg, "Down Down Up Home Up Space Ctrl+Space End");
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(m_dlg->m_clickSelections, (std::vector<int>{1, 1, 2, -1, 0}));
    EXPECT_EQ(m_dlg->m_keySelections, (std::vector<int>{1, 2, 1, 0, 2}));
}

// Typing the start of a column-0 text selects its row, as a move key does.
TEST_F(ListCtrlTest, TypingTheStartOfATextSelectsItsRow) {
    for (const char* text : {"/m/apple", "/m/berry", "/m/cherry"})
        List().InsertItem(List().GetItemCount(), text);
    UiDriver::ClickListRow(*m_dlg, IDC_LIST, 0);
    UiDriver::PressKeys(*m_dlg, "/ m / c");
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 2);
    ASSERT_FALSE(m_dlg->m_keySelections.empty());
    EXPECT_EQ(m_dlg->m_keySelections.back(), 2);
}

// Rows inserted with redraw off reach the screen in their places when it is turned on: the
// selected row stays selected, widths stay, and a click then selects the row it lands on.
TEST_F(ListCtrlTest, RowsInsertedWithRedrawOffShowInPlace) {
    for (const char* text : {"/m/b", "/m/d"})
        List().InsertItem(List().GetItemCount(), text);
    ASSERT_TRUE(List().SetSelectedItem(1)); // "/m/d"
    List().SetRedraw(false);
    for (const char* text : {"/m/e", "/m/a", "/m/c"})
        List().InsertItem(List().GetItemCount(), text);
    EXPECT_EQ(List().FindItem("/m/c"), 2); // the program sees every change at once
    List().SetItemText(2, 1, "title of c");
    List().SetRedraw(true);
    EXPECT_EQ(Column0(), (std::vector<std::string>{"/m/a", "/m/b", "/m/c", "/m/d", "/m/e"}));
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(List().GetColumnWidth(0), 150);
    UiDriver::ClickListRow(*m_dlg, IDC_LIST, 4);
    EXPECT_EQ(m_dlg->m_clickSelections, std::vector<int>{4});
    EXPECT_EQ(List().GetItemText(2, 1), "title of c");
}

// A cell too narrow for its text shows it whole as a tooltip; a cell that shows all has none.
TEST_F(ListCtrlTest, CutCellShowsItsWholeTextAsTooltip) {
    const std::string longPath = "/m/" + std::string(60, 'n') + "/track.mp3"; // after "/m/a"
    List().InsertItem(0, "/m/a");
    List().InsertItem(1, longPath.c_str());
    List().SetItemText(0, 1, "Short");
    List().SetItemText(1, 1, "A title far too long for its narrow column");
    struct Tip {
        int row, column;
        std::string expected;
    };
    const Tip tips[] = {
        {0, 0, ""},
        {0, 1, ""},
        {1, 0, longPath},
        {1, 1, "A title far too long for its narrow column"},
    };
    for (const Tip& tip : tips) {
        SCOPED_TRACE(testing::Message() << tip.row << "," << tip.column);
        EXPECT_EQ(UiDriver::ListCellToolTip(*m_dlg, IDC_LIST, tip.row, tip.column).Bytes(),
                  tip.expected);
    }
}

// Many rows in reverse and in shuffled order: every one lands in place, is found again, and a
// re-sort after a change moves the selected row with its text.
TEST_F(ListCtrlTest, ManyRowsStayOrderedAndFindable) {
    constexpr int kRows = 6000;
    std::vector<int> reverse(kRows);
    for (int i = 0; i < kRows; ++i)
        reverse[i] = kRows - 1 - i;
    std::vector<int> shuffled = reverse;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const std::vector<int>* order : {&reverse, &shuffled}) {
        List().DeleteAllItems();
        for (int number : *order) {
            char text[32];
            std::snprintf(text, sizeof text, "/m/%06d.mp3", number);
            List().InsertItem(List().GetItemCount(), text);
        }
        const std::vector<std::string> texts = Column0();
        EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
        EXPECT_EQ(List().FindItem("/m/004321.mp3"), 4321);

        ASSERT_TRUE(List().SetSelectedItem(10));
        ASSERT_TRUE(List().SetItemText(10, 0, "/m/999999.mp3"));
        List().SortItems();
        EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), kRows - 1);
        EXPECT_EQ(List().FindItem("/m/999999.mp3"), kRows - 1);
        EXPECT_EQ(List().FindItem("/m/000011.mp3"), 10);
    }
}

} // namespace
