// Adding files, reading their tags and clearing the list, through the real buttons and dialogs.
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

using UiDriver::ModalScript;

TEST_F(TrackListTest, ChosenFilesShowSortedWithTheirTags) {
    const TagTexts tag{"Title", "Artist", "Album", "1999", "Comment", 34};
    const CString b = MakeFile("b.mp3", &tag);
    const CString c = MakeFile("c.mp3", nullptr);
    const CString a = MakeFile("a.mp3", &tag);

    ModalScript script;
    // The choice is out of order on purpose, so the sorted rows below can't come from the order of
    // choosing.
    script.PickFiles({c, a, b});
    // The dialog opens and closes within this click, so its answer has to be scripted beforehand,
    // and Seen() is complete afterwards.
    UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);

    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].caption, "Select the files:");
    using Row = std::vector<std::string>;
    // The second column is the track number, empty here for every row. Genre 34 shows as "Acid",
    // and a file without a trailer shows "(none)" with empty texts.
    const std::vector<Row> expected = {
        {a.Bytes(), "", "Title", "Artist", "Album", "1999", "Comment", "Acid"},
        {b.Bytes(), "", "Title", "Artist", "Album", "1999", "Comment", "Acid"},
        {c.Bytes(), "", "", "", "", "", "", "(none)"},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(FieldText(IDC_STATUS), "Reading MP3 Tags...done");
    EXPECT_FALSE(UiDriver::IsControlShown(Dlg(), IDC_PROGRESS));
}

// The tag holds one byte per character and the list holds UTF-8: E9 becomes C3 A9, and 80, the
// euro sign, becomes E2 82 AC.
TEST_F(TrackListTest, TagTextsAreDecodedFromWindows1252) {
    const TagTexts tag{"Caf\xE9", "\x80uro", "", "", "", 255};
    AddFiles({MakeFile("a.mp3", &tag)});
    EXPECT_EQ(Cell(0, COL_TITLE), "Caf\xC3\xA9");
    EXPECT_EQ(Cell(0, COL_ARTIST), "\xE2\x82\xACuro");
}

TEST_F(TrackListTest, CancellingTheDialogChangesNothing) {
    AddFiles({MakeTaggedFile("a.mp3", "A")});
    ModalScript script;
    script.CancelFileDialog();
    UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
    EXPECT_EQ(Dlg().m_fileList.GetItemCount(), 1);
    // The one modal seen is the file dialog itself, so cancelling brought up no message box.
    EXPECT_EQ(script.Seen().size(), 1u);
}

TEST_F(TrackListTest, TypedNameOfAMissingFileIsAddedWithEmptyFields) {
    const CString a = MakeTaggedFile("a.mp3", "A");
    ModalScript script;
    // Two quoted names in one entry stand for two files in the given folder; the second one is
    // never created.
    script.TypeInFileDialog(m_folder.c_str(), {"\"a.mp3\" \"missing.mp3\""});
    UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
    EXPECT_EQ(script.Seen().size(), 1u); // the dialog only: reading fails quietly
    EXPECT_EQ(script.Unexpected(), 0);
    using Row = std::vector<std::string>;
    // Genre 17, which MakeTaggedFile gives, shows as "Rock". The missing file keeps its row and
    // looks just like a file without a tag.
    const std::vector<Row> expected = {
        {a.Bytes(), "", "A", "Artist", "Album", "1999", "Comment", "Rock"},
        {PathOf("missing.mp3").Bytes(), "", "", "", "", "", "", "(none)"},
    };
    EXPECT_EQ(Rows(), expected);
}

struct AddCase {
    const char* name;
    std::vector<std::vector<const char*>> choices; // file names chosen, one list per press
    std::vector<const char*> rows;                 // file names the list shows afterwards
};

class AddFilesCases : public TrackListTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddFilesCases, SkipsPathsAlreadyListed) {
    // The expected rows also say which files to create, so a name used in choices has to be in
    // rows too, or it would have no file behind it.
    std::vector<CString> rows;
    for (const char* name : GetParam().rows)
        rows.push_back(MakeTaggedFile(name, name));
    for (const auto& choice : GetParam().choices) {
        std::vector<CString> paths;
        for (const char* name : choice)
            paths.push_back(PathOf(name));
        AddFiles(paths);
    }
    // Stops here on a wrong count, so that the loop doesn't ask for rows the list doesn't have.
    ASSERT_EQ(Dlg().m_fileList.GetItemCount(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(Cell(static_cast<int>(i), COL_PATH), rows[i]);
}

// Rows are expected in byte order, capitals first: "SONG.mp3" comes before "Song.mp3" because 'O'
// is less than 'o', and "song.mp3" comes last. Names that differ in case alone count as different
// paths.
const AddCase ADD_CASES[] = {
    {"DuplicateWithinOneChoice", {{"b.mp3", "a.mp3", "b.mp3", "a.mp3"}}, {"a.mp3", "b.mp3"}},
    {"AlreadyListed", {{"a.mp3"}, {"b.mp3", "a.mp3"}, {"a.mp3"}}, {"a.mp3", "b.mp3"}},
    {"CaseDiffers", {{"song.mp3", "Song.mp3"}, {"SONG.mp3"}}, {"SONG.mp3", "Song.mp3", "song.mp3"}},
    {"ManyAtOnce",
     {{"j.mp3", "i.mp3", "h.mp3", "g.mp3", "f.mp3", "e.mp3", "d.mp3", "c.mp3", "b.mp3", "a.mp3"}},
     {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3", "f.mp3", "g.mp3", "h.mp3", "i.mp3", "j.mp3"}},
};
INSTANTIATE_TEST_SUITE_P(, AddFilesCases, ::testing::ValuesIn(ADD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackListTest, RereadingReplacesUnwrittenEditsButKeepsTrackNumber) {
    const CString a = MakeTaggedFile("a.mp3", "From file");
    AddFiles({a});
    ClickRow(0);
    TypeInto(IDC_TITLE, "Edited");
    TypeInto(IDC_TRACK, "7");
    // Clicking the current row again stores the typed fields into it; until then they are just in
    // the controls.
    ClickRow(0);
    ASSERT_EQ(Cell(0, COL_TITLE), "Edited");

    // The path is already listed, so no row is added, but its tag is read again. The title comes
    // from the file, while the track number, which this tag doesn't hold, stays in the row.
    AddFiles({a});
    EXPECT_EQ(Cell(0, COL_TITLE), "From file");
    EXPECT_EQ(Cell(0, COL_TRACK), "7");
    EXPECT_EQ(FieldText(IDC_TITLE), "Edited"); // the fields are not touched by reading
}

TEST_F(TrackListTest, NewRowAheadOfTheCurrentOneKeepsTheFieldsOnTheirFile) {
    const CString b = MakeTaggedFile("b.mp3", "B");
    AddFiles({b});
    ClickRow(0);
    TypeInto(IDC_TITLE, "Edited B");

    const CString a = MakeTaggedFile("a.mp3", "A");
    AddFiles({a});
    ASSERT_EQ(Cell(1, COL_PATH), b);
    // The new row sorts in at 0 and pushes b down to 1, and the current row has to move with it.
    // Left at 0, the next click would store "Edited B" into a's row.
    EXPECT_EQ(Dlg().m_currentRow, 1);

    ClickRow(0); // stores the fields into b's row, then shows a
    EXPECT_EQ(Cell(0, COL_TITLE), "A");
    EXPECT_EQ(Cell(1, COL_TITLE), "Edited B");
    EXPECT_EQ(FieldText(IDC_PATH), a);
    EXPECT_EQ(Dlg().m_currentRow, 0);
}

// One answer to the question and what it leaves behind; a current row of -1 means that the fields
// belong to no row.
struct ClearCase {
    const char* name;
    int answer;
    int rowsAfter;
    int currentRowAfter;
};

class ClearListCases : public TrackListTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearListCases, AsksFirst) {
    AddFiles({MakeTaggedFile("a.mp3", "A"), MakeTaggedFile("b.mp3", "B")});
    // Makes the second row current, so that "No" has to keep 1, which differs from both 0 and the
    // cleared state.
    ClickRow(1);
    ModalScript script;
    script.AnswerMessageBox(GetParam().answer);
    UiDriver::ClickControl(Dlg(), IDC_CLEAR_LIST);

    ASSERT_EQ(script.Seen().size(), 1u);
    const UiDriver::SeenModal& box = script.Seen()[0];
    EXPECT_EQ(box.text, "Clear file list?");
    EXPECT_EQ(box.caption, "Clear file list?");
    EXPECT_TRUE(box.questionIcon);
    EXPECT_EQ(box.buttons, (std::vector<CString>{"Yes", "No"}));
    EXPECT_EQ(Dlg().m_fileList.GetItemCount(), GetParam().rowsAfter);
    EXPECT_EQ(Dlg().m_currentRow, GetParam().currentRowAfter);
    EXPECT_EQ(FieldText(IDC_TITLE), "B"); // the fields keep what they show
    // This text is left from adding the files: clearing sets no status of its own.
    EXPECT_EQ(FieldText(IDC_STATUS), "Reading MP3 Tags...done");
}

const ClearCase CLEAR_CASES[] = {{"No", IDNO, 2, 1}, {"Yes", IDYES, 0, -1}};
INSTANTIATE_TEST_SUITE_P(, ClearListCases, ::testing::ValuesIn(CLEAR_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackListTest, AfterClearingTheFieldsAreBoundToNoRow) {
    AddFiles({MakeTaggedFile("a.mp3", "A")});
    ClickRow(0);
    // Leaves an edit in the fields that is not yet stored in the row when the list is cleared.
    TypeInto(IDC_TITLE, "Typed");
    ModalScript script;
    script.AnswerMessageBox(IDYES);
    UiDriver::ClickControl(Dlg(), IDC_CLEAR_LIST);

    AddFiles({MakeTaggedFile("a.mp3", "A")});
    // Were the fields still bound to row 0, this click would first store "Typed" into the new row
    // there, and both checks below would see it.
    ClickRow(0);
    EXPECT_EQ(Cell(0, COL_TITLE), "A");
    EXPECT_EQ(FieldText(IDC_TITLE), "A");
}

// More rows than 16-bit bounds hold: the bar still spans every row.
TEST_F(TrackListTest, ProgressRangeIsTheFullRowCount) {
    // One more than 65536, so a count cut to 16 bits would come out as 1.
    constexpr int ROWS = 65537;
    for (int i = 0; i < ROWS; ++i) {
        CString name;
        name.Format("%06d.mp3", i);
        // The rows go straight into the list and their files don't exist: creating so many would
        // be slow, and the range depends on the number of rows alone. Six digits with leading
        // zeros keep the names in sorted order.
        Dlg().m_fileList.InsertItem(i, PathOf(name));
    }
    Dlg().ReadAllTags();
    // Neither bound can rightly be -1, so a call that fills in nothing shows up.
    int lower = -1;
    int upper = -1;
    Dlg().m_progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, ROWS);
    // The last row has its genre text, so reading went through to the end even though no file
    // could be opened.
    EXPECT_EQ(Cell(ROWS - 1, COL_GENRE), "(none)");
    EXPECT_EQ(FieldText(IDC_STATUS), "Reading MP3 Tags...done");
}

// The Path column cuts a long path at its end, the file's name: the tooltip shows it whole.
TEST_F(TrackListTest, CutPathShowsWholeAsTooltip) {
    // The name alone has 54 characters, too long for the column once the folder is put before it.
    const CString path = MakeTaggedFile((std::string(40, 'x') + " long name.mp3").c_str(), "T");
    AddFiles({path});
    EXPECT_EQ(UiDriver::ListCellToolTip(Dlg(), IDC_FILE_LIST, 0, COL_PATH), path);
    // A text that fits its cell gets no tooltip.
    EXPECT_EQ(UiDriver::ListCellToolTip(Dlg(), IDC_FILE_LIST, 0, COL_TITLE), "");
}
