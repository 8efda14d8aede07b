/*
 * Checks the order, prefix search, selection and picking of drop-down lists in a live dialog. The
 * fixture opens the dialog before each test, so a test fills the sorted list through AddString and
 * reads it back by index. Indexes therefore refer to the sorted order and not to the order of
 * adding.
 */
#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

#include <string>
#include <vector>

namespace {

class ComboBoxTest : public DialogTest {
protected:
    // The base set-up has to run before a dialog is opened on top of it.
    void SetUp() override {
        DialogTest::SetUp();
        Open();
    }

    static std::vector<std::string> Items(const CComboBox& combo) {
        std::vector<std::string> items;
        for (int index = 0; index < combo.GetCount(); ++index) {
            CString text;
            combo.GetLBText(index, text);
            items.push_back(text.Bytes());
        }
        return items;
    }
};

TEST_F(ComboBoxTest, SortedListPlacesItemsIgnoringCaseAndStartsWithoutSelection) {
    CComboBox& combo = m_dlg->m_combo;
    for (const char* item : {"Rock", "(none)", "blues", "Acid", "rock", "Jazz"})
        combo.AddString(item);
    // "Rock" and "rock" compare as equal, so the one added later stands behind the earlier one.
    EXPECT_EQ(Items(combo),
              (std::vector<std::string>{"(none)", "Acid", "blues", "Jazz", "Rock", "rock"}));
    EXPECT_EQ(combo.GetCurSel(), -1);
    // AddString returns the place the item got: "(none)", "Acid" and "blues" sort before
    // "Country", hence 3.
    EXPECT_EQ(combo.AddString("Country"), 3);
}

// Template items of an unsorted list keep their order.
TEST_F(ComboBoxTest, UnsortedListKeepsTemplateOrder) {
    EXPECT_EQ(Items(m_dlg->m_unsortedCombo), (std::vector<std::string>{"zulu", "Alpha", "mike"}));
    EXPECT_EQ(m_dlg->m_unsortedCombo.GetCurSel(), -1);
}

TEST_F(ComboBoxTest, SelectStringFindsPrefixAfterStartWrappingAndIgnoringCase) {
    CComboBox& combo = m_dlg->m_combo;
    for (const char* item : {"Blues", "Bluegrass", "Classic Rock", "Country", "Rock", "Rockabilly"})
        combo.AddString(item); // Bluegrass Blues Classic Rock Country Rock Rockabilly
    struct Search {
        const char* name;
        int startAfter;
        const char* text;
        int expected; // the index selected, or CB_ERR
    };
    // The search begins one past startAfter and wraps round. From 1, "blue" is tried on items 2 to
    // 5 and then matches item 0, Bluegrass. "rock" passes over Classic Rock, as only the start of
    // an item counts.
    const Search searches[] = {
        {"from the top", -1, "blue", 0},
        {"after the start", 0, "blue", 1},
        {"wraps to the first", 1, "blue", 0},
        {"whole text", 0, "rock", 4},
        {"prefix only, not inside", -1, "lassic", CB_ERR},
        {"upper case finds lower", 3, "COUNTRY", 3},
        {"longer than every item", -1, "Rockabillyx", CB_ERR},
        {"start at the last wraps", 5, "rock", 4},
    };
    for (const Search& search : searches) {
        SCOPED_TRACE(search.name);
        // No row expects index 2, so finding it afterwards proves that a failed search left the
        // selection alone.
        ASSERT_EQ(combo.SetCurSel(2), 2);
        EXPECT_EQ(combo.SelectString(search.startAfter, search.text), search.expected);
        // No match leaves the selection as it was.
        EXPECT_EQ(combo.GetCurSel(), search.expected == CB_ERR ? 2 : search.expected);
    }
}

TEST_F(ComboBoxTest, SetCurSelOutOfRangeClearsSelection) {
    CComboBox& combo = m_dlg->m_combo;
    combo.AddString("one");
    combo.AddString("two");
    EXPECT_EQ(combo.SetCurSel(1), 1);
    // Clearing with -1 also returns CB_ERR, so the return value alone does not tell clearing from
    // a bad index.
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), -1);
    // Selects an item again, so that the next call has a selection to clear; 2 is one past the
    // last of two items.
    combo.SetCurSel(0);
    EXPECT_EQ(combo.SetCurSel(2), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), -1);
    // The text is filled beforehand to show that a bad index empties it.
    CString text = "kept?";
    combo.GetLBText(5, text);
    EXPECT_EQ(text, "");
}

TEST_F(ComboBoxTest, UserPicksItemFromOpenList) {
    CComboBox& combo = m_dlg->m_combo;
    for (const char* item : {"Jazz", "Blues", "Rock"})
        combo.AddString(item);
    // The list sorts to Blues, Jazz, Rock, so index 2 is Rock, although Jazz was added first.
    UiDriver::PickComboItem(*m_dlg, IDC_COMBO, 2);
    EXPECT_EQ(combo.GetCurSel(), 2);
    CString picked;
    combo.GetLBText(combo.GetCurSel(), picked);
    EXPECT_EQ(picked, "Rock");
}

} // namespace
