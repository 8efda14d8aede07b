// The keyboard in the track list: every key that moves the highlight loads the row as a click
// does, and the highlight always shows the row the edit fields stand for.
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

constexpr int kRows = 12; // more than the list shows at once, so that a page is less than all

class ListKeyboardTest : public TrackListTest {
protected:
    void SetUp() override {
        TrackListTest::SetUp();
        std::vector<CString> paths;
        for (int row = 0; row < kRows; ++row) {
            const std::string name = "track" + std::to_string(10 + row);
            paths.push_back(MakeTaggedFile((name + ".mp3").c_str(), ("Title " + name).c_str()));
        }
        AddFiles(paths);
    }

    // Tab from wherever the focus is until the list has it, as a keyboard user gets there.
    void TabToList() {
        for (int step = 0; step < 30 && UiDriver::FocusedControlId(Dlg()) != IDC_FILE_LIST; ++step)
            UiDriver::PressKeys(Dlg(), "Tab");
        ASSERT_EQ(UiDriver::FocusedControlId(Dlg()), IDC_FILE_LIST);
    }

    int Highlighted() { return Dlg().m_fileList.GetNextItem(-1, LVNI_SELECTED); }

    // The fields, the highlight and m_currentRow all stand for this row.
    void ExpectShown(int row) {
        EXPECT_EQ(Dlg().m_currentRow, row);
        EXPECT_EQ(Highlighted(), row);
        EXPECT_EQ(FieldText(IDC_PATH), Cell(row, COL_PATH));
        EXPECT_EQ(FieldText(IDC_TITLE), Cell(row, COL_TITLE));
    }
};

struct KeyCase {
    const char* name;
    int start; // the row clicked first; -1: none, the list reached with Tab
    const char* keys;
    int lowest, highest; // where the keys may end; a page depends on the view's height
};

constexpr int kLast = kRows - 1;

const KeyCase kKeyCases[] = {
    {"DownFromNone", -1, "Down", 0, 0},
    {"UpFromNone", -1, "Up", 0, 0},
    {"HomeFromNone", -1, "Home", 0, 0},
    {"EndFromNone", -1, "End", kLast, kLast},
    {"PageDownFromNone", -1, "PgDown", 0, 0},
    {"SpaceFromNone", -1, "Space", 0, 0},
    {"DownFromFirst", 0, "Down", 1, 1},
    {"UpFromFirst", 0, "Up", 0, 0},
    {"EndFromFirst", 0, "End", kLast, kLast},
    {"PageDownFromFirst", 0, "PgDown", 2, kLast - 1},
    {"DownFromLast", kLast, "Down", kLast, kLast},
    {"HomeFromLast", kLast, "Home", 0, 0},
    {"PageUpFromLast", kLast, "PgUp", 1, kLast - 2},
    {"DownDownUp", 0, "Down Down Up", 1, 1},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class ListKeyCases : public ListKeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListKeyCases, KeysLoadTheRowTheyHighlight) {
    const KeyCase& c = GetParam();
    if (c.start >= 0)
        ClickRow(c.start);
    // A click on a row scrolled into view leaves the focus where it was in the offscreen run.
    TabToList();
    UiDriver::PressKeys(Dlg(), c.keys);
    const int row = Dlg().m_currentRow;
    EXPECT_GE(row, c.lowest);
    EXPECT_LE(row, c.highest);
    ExpectShown(row);
}

INSTANTIATE_TEST_SUITE_P(, ListKeyCases, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListKeyboardTest, TypedEditsLandInTheRowTheyWereTypedFor) {
    ClickRow(0);
    TypeInto(IDC_TITLE, "Typed for the first");
    TabToList();
    UiDriver::PressKeys(Dlg(), "Down");
    EXPECT_EQ(Cell(0, COL_TITLE), "Typed for the first");
    ExpectShown(1);
    TypeInto(IDC_TITLE, "Typed for the second");
    TabToList();
    UiDriver::PressKeys(Dlg(), "Up");
    EXPECT_EQ(Cell(1, COL_TITLE), "Typed for the second");
    EXPECT_EQ(FieldText(IDC_TITLE), "Typed for the first");
    ExpectShown(0);
}

TEST_F(ListKeyboardTest, HighlightFollowsTheCurrentRowWhenRowsSortInAhead) {
    ClickRow(0);
    const CString shown = Cell(0, COL_PATH);
    AddFiles({MakeTaggedFile("a-first.mp3", "Ahead"), MakeTaggedFile("b-second.mp3", "Ahead")});
    ExpectShown(2);
    EXPECT_EQ(FieldText(IDC_PATH), shown);
}

TEST_F(ListKeyboardTest, AfterClearingNothingIsHighlightedAndDownShowsTheFirstRow) {
    ClickRow(4);
    PressAnswering(IDC_CLEAR_LIST, {IDYES});
    EXPECT_EQ(Dlg().m_currentRow, -1);
    EXPECT_EQ(Highlighted(), -1);
    AddFiles({MakeTaggedFile("again.mp3", "Again"), MakeTaggedFile("more.mp3", "More")});
    EXPECT_EQ(Dlg().m_currentRow, -1);
    EXPECT_EQ(Highlighted(), -1);
    TabToList();
    UiDriver::PressKeys(Dlg(), "Down");
    ExpectShown(0);
}

} // namespace
