// The window's side of a new name: which cells and which field it reads, and how paths split.
#include "tests/rename/RenameWindowFixture.h"

#include "platform/WinApp.h"

namespace {

using BuildNewNameTest = RenameWindowTest;

TEST_F(BuildNewNameTest, ReadsEveryColumnButPathAndThePatternField) {
    CListCtrl& list = Dlg().m_fileList;
    // The path contains "%t" itself, yet nothing of it turns up in the expected names: only the
    // pattern field is expanded.
    const int row = list.InsertItem(0, "/music/%t.mp3");
    const char* const cells[] = {"5", "Title", "Artist", "Album", "2001", "Comment", "Jazz"};
    // The index works only while the columns from COL_TRACK to COL_GENRE are consecutive and in
    // the order of the cells: track is cell 0, genre cell 6.
    for (int column = COL_TRACK; column <= COL_GENRE; ++column) {
        list.SetItemText(row, column, cells[column - COL_TRACK]);
    }
    SetPattern("%n|%t|%a|%l|%y|%c|%g");
    // The track cell holds "5" and comes out as "05"; the other cells are copied as they are.
    EXPECT_EQ(Dlg().BuildNewName(row), "05|Title|Artist|Album|2001|Comment|Jazz");
    SetPattern("[%n] - %a - %t .mp3");
    EXPECT_EQ(Dlg().BuildNewName(row), "[05] - Artist - Title .mp3");
}

TEST_F(BuildNewNameTest, TooLongPatternShowsMessageWithProgramName) {
    Dlg().m_fileList.InsertItem(0, "/music/a.mp3");
    const std::string pattern(1024, 'x');
    SetPattern(pattern);
    UiDriver::ModalScript script;
    // The answer is queued first, since the box opens inside BuildNewName and blocks it until
    // answered.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Dlg().BuildNewName(0), "");
    ASSERT_EQ(script.Seen().size(), 1U);
    const UiDriver::SeenModal& box = script.Seen()[0];
    EXPECT_EQ(box.text, "NameParameters too long!");
    EXPECT_EQ(box.caption, AfxGetApp()->m_pszAppName);
    EXPECT_FALSE(box.anyIcon);
    EXPECT_EQ(box.buttons, std::vector<CString>{"OK"});
    // The refused pattern stays in the field in full, neither cut nor cleared.
    EXPECT_EQ(FieldText(IDC_NAME_PATTERN).Bytes(), pattern);
}

TEST_F(BuildNewNameTest, SplitsPathAtLastSlash) {
    struct Split {
        const char* path;
        const char* directory;
        const char* name;
    };
    // Directory and name joined give the path again in each row: the slash stays with the
    // directory, and either part may be empty. Backslashes count as letters here.
    const Split splits[] = {
        {"/music/album/track.mp3", "/music/album/", "track.mp3"},
        {"track.mp3", "", "track.mp3"},
        {"/music/album/", "/music/album/", ""},
        {"", "", ""},
        {"/track.mp3", "/", "track.mp3"},
        {"//music//a", "//music//", "a"},
        {"/music/back\\slash.mp3", "/music/", "back\\slash.mp3"},
        {"c:\\music\\a.mp3", "", "c:\\music\\a.mp3"},
    };
    for (const Split& split : splits) {
        SCOPED_TRACE(split.path);
        // Both start with a leftover text, so a part that should be empty passes only if SplitPath
        // really overwrites it.
        CString directory = "stale";
        CString name = "stale";
        EXPECT_TRUE(Dlg().SplitPath(split.path, directory, name));
        EXPECT_EQ(directory, split.directory);
        EXPECT_EQ(name, split.name);
    }
}

} // namespace
