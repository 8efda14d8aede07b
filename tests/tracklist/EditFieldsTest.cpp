// Loading rows into the edit fields with clicks, storing them back, and the "All ->" buttons.
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"
#include "tag/Id3Tag.h"

#include <gtest/gtest.h>

// Checks how rows of the track list and the edit fields exchange their values. A clicked row
// becomes the current one and is loaded into the fields; edits stay in the fields until the next
// click on the list stores them into that row. The "All" buttons copy one field into every row
// without needing a current row. Most tests start from the same two tagged files and compare
// cells, fields and m_currentRow after each step.
class EditFieldsTest : public TrackListTest {
protected:
    void SetUp() override {
        TrackListTest::SetUp();
        const TagTexts first{"Title A", "Artist A", "Album A", "2001", "Comment A", 0};
        const TagTexts second{"Title B", "Artist B", "Album B", "2002", "Comment B", 17};
        m_a = MakeFile("a.mp3", &first);
        m_b = MakeFile("b.mp3", &second);
        AddFiles({m_a, m_b});
    }

    CString m_a, m_b;
};

TEST_F(EditFieldsTest, FirstClickStoresNothingAndShowsTheRow) {
    TypeInto(IDC_TITLE, "Typed before any click");
    // Taken after the typing, so the comparison covers the click alone. No row is current yet, so
    // the typed title has no row to go to and is replaced by "Title B".
    const auto before = Rows();
    ClickRow(1);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Dlg().m_currentRow, 1);
    const std::pair<int, const char*> shown[] = {
        {IDC_PATH, m_b},
        {IDC_TRACK, ""},
        {IDC_TITLE, "Title B"},
        {IDC_ARTIST, "Artist B"},
        {IDC_ALBUM, "Album B"},
        {IDC_YEAR, "2002"},
        {IDC_COMMENT, "Comment B"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(FieldText(id), text) << "field " << id;
    EXPECT_EQ(GenreShown(), "Rock");
}

TEST_F(EditFieldsTest, ClickingAnotherRowStoresTheEditsIntoTheFirst) {
    ClickRow(0);
    TypeInto(IDC_TITLE, "New title");
    TypeInto(IDC_TRACK, "12");
    UiDriver::PickComboItem(Dlg(), IDC_GENRE, GenreIndexOf("Jazz"));
    ASSERT_EQ(GenreShown(), "Jazz");
    // This click has to store row 0 before it loads row 1. In the opposite order row 0 would
    // receive "Title B", and without the load row 1 would later receive row 0's edits.
    ClickRow(1);
    EXPECT_EQ(Cell(0, COL_TITLE), "New title");
    EXPECT_EQ(Cell(0, COL_TRACK), "12");
    EXPECT_EQ(Cell(0, COL_GENRE), "Jazz");
    EXPECT_EQ(Cell(0, COL_PATH), m_a);
    EXPECT_EQ(FieldText(IDC_TITLE), "Title B");
    EXPECT_EQ(Cell(1, COL_TITLE), "Title B");
}

TEST_F(EditFieldsTest, ClickingTheShownRowKeepsItsEdits) {
    ClickRow(0);
    TypeInto(IDC_ARTIST, "Other");
    // The row is stored and then loaded again; loading first would bring back "Artist A" and lose
    // the edit.
    ClickRow(0);
    EXPECT_EQ(Cell(0, COL_ARTIST), "Other");
    EXPECT_EQ(FieldText(IDC_ARTIST), "Other");
}

TEST_F(EditFieldsTest, ClickBesideTheRowsStoresAndStaysBoundAndHighlighted) {
    ClickRow(0);
    TypeInto(IDC_TITLE, "Edited");
    UiDriver::ClickListBesideRows(Dlg(), IDC_FILE_LIST);
    EXPECT_EQ(Cell(0, COL_TITLE), "Edited");
    EXPECT_EQ(FieldText(IDC_TITLE), "Edited");
    EXPECT_EQ(FieldText(IDC_PATH), m_a);
    EXPECT_EQ(Dlg().m_currentRow, 0);
    EXPECT_EQ(Dlg().m_fileList.GetNextItem(-1, LVNI_SELECTED), 0); // the highlight stays with it
}

struct AllCase {
    const char* name;
    int button;
    int column;
    int field; // 0: the genre drop-down, left without a pick
    const char* typed;
    const char* expected;
};

class AllButtonCases : public EditFieldsTest, public ::testing::WithParamInterface<AllCase> {};

TEST_P(AllButtonCases, CopiesOneFieldIntoEveryRow) {
    const AllCase& c = GetParam();
    if (c.field != 0)
        TypeInto(c.field, c.typed);
    // A second edited field that no case copies: a button that stored all the fields would change
    // the comment column and fail the comparison.
    TypeInto(IDC_COMMENT, "Not copied");
    const std::string fileBefore = ReadBytes(m_a);
    // The rows as they were, with one column replaced. For "Year" both rows expect "1984", while
    // the titles stay "Title A" and "Title B".
    auto expected = Rows();
    for (auto& row : expected)
        row[c.column] = c.expected;

    UiDriver::ClickControl(Dlg(), c.button);
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Dlg().m_currentRow, -1);
    // The button changes the list only; the file keeps its bytes.
    EXPECT_EQ(ReadBytes(m_a), fileBefore);
}

const AllCase ALL_CASES[] = {
    {"Title", IDC_ALL_TITLE, COL_TITLE, IDC_TITLE, "Same title", "Same title"},
    {"Artist", IDC_ALL_ARTIST, COL_ARTIST, IDC_ARTIST, "Same artist", "Same artist"},
    {"Album", IDC_ALL_ALBUM, COL_ALBUM, IDC_ALBUM, "Same album", "Same album"},
    {"Year", IDC_ALL_YEAR, COL_YEAR, IDC_YEAR, "1984", "1984"},
    {"GenreBeforeAnyPick", IDC_ALL_GENRE, COL_GENRE, 0, "", "?"},
};
INSTANTIATE_TEST_SUITE_P(, AllButtonCases, ::testing::ValuesIn(ALL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Comment and genre don't fit the table above: its test types "Not copied" over the comment, and a
// genre is picked by index, not typed.
TEST_F(EditFieldsTest, AllCommentAndPickedGenre) {
    TypeInto(IDC_COMMENT, "Same comment");
    UiDriver::ClickControl(Dlg(), IDC_ALL_COMMENT);
    UiDriver::PickComboItem(Dlg(), IDC_GENRE, GenreIndexOf("Acid Jazz"));
    ASSERT_EQ(GenreShown(), "Acid Jazz");
    UiDriver::ClickControl(Dlg(), IDC_ALL_GENRE);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(row, COL_COMMENT), "Same comment");
        EXPECT_EQ(Cell(row, COL_GENRE), "Acid Jazz");
    }
}

TEST_F(EditFieldsTest, ApplyRefusesColumnsWithoutAField) {
    const auto before = Rows();
    // Path and track are refused although both have an edit field. The int{} gives the braced list
    // the single element type it needs.
    for (const int column : {int{COL_PATH}, int{COL_TRACK}, COL_GENRE + 1, -1})
        EXPECT_FALSE(Dlg().ApplyFieldToAllRows(column)) << column;
    EXPECT_EQ(Rows(), before);
}

struct GenreCase {
    const char* name;
    const char* genre;
};

class GenreLoadCases : public TrackListTest, public ::testing::WithParamInterface<GenreCase> {};

// The prefix search must pick the item that is the whole name, not a longer one it begins.
TEST_P(GenreLoadCases, SelectsExactlyTheRowsGenre) {
    // Row 0 holds a genre that no case uses, so a click on row 1 that left the selection alone
    // would still show "Jazz" and fail.
    const TagTexts other{"", "", "", "", "", CId3Tag::GenreNameToNumber("Jazz")};
    const TagTexts tag{"", "", "", "", "", CId3Tag::GenreNameToNumber(GetParam().genre)};
    AddFiles({MakeFile("a.mp3", &other), MakeFile("b.mp3", &tag)});
    ClickRow(0);
    ClickRow(1);
    EXPECT_EQ(GenreShown(), GetParam().genre);
    // Leaving row 1 stores the selected item back, so a wrong pick would also show up in its cell.
    ClickRow(0);
    EXPECT_EQ(Cell(1, COL_GENRE), GetParam().genre);
}

const GenreCase GENRE_CASES[] = {
    {"Acid", "Acid"},   {"AcidJazz", "Acid Jazz"}, {"Rock", "Rock"}, {"RockAndRoll", "Rock & Roll"},
    {"None", "(none)"}, {"Blues", "Blues"},
};
INSTANTIATE_TEST_SUITE_P(, GenreLoadCases, ::testing::ValuesIn(GENRE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditFieldsTest, UnknownGenreLoadsAsNoSelectionAndStoresBack) {
    UiDriver::ClickControl(Dlg(), IDC_ALL_GENRE); // no pick yet: every row gets "?"
    ASSERT_EQ(Cell(0, COL_GENRE), "?");
    // Selects a real genre first, so that the -1 below can only come from loading "?". If the load
    // kept "Jazz", the click on row 1 would store it into row 0.
    UiDriver::PickComboItem(Dlg(), IDC_GENRE, GenreIndexOf("Jazz"));
    ASSERT_EQ(GenreShown(), "Jazz");
    ClickRow(0);
    EXPECT_EQ(Dlg().m_genreCombo.GetCurSel(), -1);
    ClickRow(1);
    EXPECT_EQ(Cell(0, COL_GENRE), "?");
}
