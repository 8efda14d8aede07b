// Renaming the files of all rows through "&Rename all files", on real files in the test's folder.
#include "tests/rename/RenameWindowFixture.h"

#include "platform/WinApp.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

using RenameAllTest = RenameWindowTest;

TEST_F(RenameAllTest, EmptyListShowsOnlyClosingMessage) {
    // The number is how many boxes follow the question: here only the closing one, and none when
    // the answer is No.
    EXPECT_EQ(PressRenameAll(IDYES, 1), (std::vector<Shown>{QUESTION, CLOSING}));
    const UiDriver::SeenModal& question = LastSeen()[0];
    EXPECT_TRUE(question.questionIcon);
    EXPECT_EQ(question.buttons, (std::vector<CString>{"Yes", "No"}));
    const UiDriver::SeenModal& closing = LastSeen()[1];
    EXPECT_FALSE(closing.anyIcon);
    EXPECT_EQ(closing.buttons, std::vector<CString>{"OK"});
}

TEST_F(RenameAllTest, NoRenamesNothingButFieldsAreStored) {
    const CString path = MakeFile("a.mp3", "Beta");
    AddFiles({path});
    ClickRow(0);
    // The typed track is only in the field so far; the row still has its old text.
    TypeInto(IDC_TRACK, "9");
    EXPECT_EQ(PressRenameAll(IDNO, 0), std::vector<Shown>{QUESTION});
    // Pressing the button stores the fields before the question is answered, so the track reaches
    // the row even after No.
    EXPECT_EQ(Dlg().m_fileList.GetItemText(0, COL_TRACK), "9");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"a.mp3"});
    EXPECT_EQ(Paths(), std::vector<std::string>{path.Bytes()});
}

TEST_F(RenameAllTest, StartupPatternUsesFieldsNotYetStored) {
    const CString first = MakeFile("a.mp3", "Beta");
    const CString second = MakeFile("b.mp3", "Zeta", "Omega");
    // Taken before the typed track is stored, so the later comparison shows that renaming writes
    // nothing into the file.
    const std::string bytes = ReadBytes(first);
    AddFiles({first, second});
    ClickRow(0);
    TypeInto(IDC_TRACK, "7");
    EXPECT_EQ(PressRenameAll(IDYES, 1), (std::vector<Shown>{QUESTION, CLOSING}));
    // The typed "7" becomes "07" in the name; the second file has no track and gets "00".
    EXPECT_EQ(FolderEntries(),
              (std::vector<std::string>{"[00] - Omega - Zeta .mp3", "[07] - Alpha - Beta .mp3"}));
    EXPECT_EQ(ReadBytes(PathOf("[07] - Alpha - Beta .mp3")), bytes);
    EXPECT_EQ(Paths(), (std::vector<std::string>{PathOf("[00] - Omega - Zeta .mp3").Bytes(),
                                                 PathOf("[07] - Alpha - Beta .mp3").Bytes()}));
}

TEST_F(RenameAllTest, SameNameTwiceRenamesFirstAndReportsSecond) {
    const CString first = MakeFile("a.mp3", "Same");
    const CString second = MakeFile("b.mp3", "Same");
    const std::string firstBytes = ReadBytes(first);
    const std::string secondBytes = ReadBytes(second);
    AddFiles({first, second});
    SetPattern("%t.mp3");
    // Two boxes follow the question: one error for the second file, then the closing message with
    // the count.
    EXPECT_EQ(PressRenameAll(IDYES, 2),
              (std::vector<Shown>{QUESTION,
                                  Error(second, PathOf("Same.mp3")),
                                  {"Renaming files", "1 of 2 files could not be renamed."}}));
    // The bytes tell the two files apart: the first row got the name and was not overwritten by
    // the second.
    EXPECT_EQ(ReadBytes(PathOf("Same.mp3")), firstBytes);
    EXPECT_EQ(ReadBytes(second), secondBytes);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Same.mp3", "b.mp3"}));
    // The list ignores letter case and puts "b.mp3" before "Same.mp3", while the folder listing
    // above goes by bytes, where "S" comes before "b".
    EXPECT_EQ(Paths(), (std::vector<std::string>{second.Bytes(), PathOf("Same.mp3").Bytes()}));
}

TEST_F(RenameAllTest, PatternWithoutPercentRenamesOneFileOnly) {
    const CString a = MakeFile("a.mp3", "One");
    const CString b = MakeFile("b.mp3", "Two");
    const CString c = MakeFile("c.mp3", "Three");
    AddFiles({a, b, c});
    SetPattern("fixed.mp3");
    const CString fixed = PathOf("fixed.mp3");
    // Every row gets the same new name. The first one takes it, the other two fail, and with the
    // closing box that makes three.
    EXPECT_EQ(PressRenameAll(IDYES, 3),
              (std::vector<Shown>{QUESTION,
                                  Error(b, fixed),
                                  Error(c, fixed),
                                  {"Renaming files", "2 of 3 files could not be renamed."}}));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"b.mp3", "c.mp3", "fixed.mp3"}));
    EXPECT_EQ(Dlg().m_currentRow, -1); // no row was bound to the fields, and none is now
}

TEST_F(RenameAllTest, OwnNameCountsAsSuccess) {
    const CString path = MakeFile("keep.mp3", "Keep");
    const std::string bytes = ReadBytes(path);
    AddFiles({path});
    SetPattern("keep.mp3");
    // The name is taken, but by the file itself, so no error box appears.
    EXPECT_EQ(PressRenameAll(IDYES, 1), (std::vector<Shown>{QUESTION, CLOSING}));
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(Paths(), std::vector<std::string>{path.Bytes()});
}

TEST_F(RenameAllTest, ListSortedAgainAndCurrentRowFollowsItsFile) {
    AddFiles({MakeFile("a.mp3", "Zulu"), MakeFile("b.mp3", "Mike"), MakeFile("c.mp3", "Alpha")});
    // The fields are now bound to the first row, the file with the title "Zulu".
    ClickRow(0);
    SetPattern("%t.mp3");
    EXPECT_EQ(PressRenameAll(IDYES, 1), (std::vector<Shown>{QUESTION, CLOSING}));
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{PathOf("Alpha.mp3").Bytes(), PathOf("Mike.mp3").Bytes(),
                                        PathOf("Zulu.mp3").Bytes()}));
    // Sorted by the new paths, the rows are Alpha, Mike and Zulu, so the bound file moves from row
    // 0 to row 2. If the number stayed 0, the fields would later be stored in the row of another
    // file.
    EXPECT_EQ(Dlg().m_currentRow, 2);
    EXPECT_EQ(Dlg().m_fileList.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(Dlg().m_fileList.GetItemText(2, COL_TITLE), "Zulu");
    EXPECT_EQ(FieldText(IDC_PATH), PathOf("Zulu.mp3"));
}

TEST_F(RenameAllTest, VanishedFileReportedAndNextRowRenamed) {
    const CString gone = MakeFile("a.mp3", "One");
    AddFiles({gone, MakeFile("b.mp3", "Two")});
    // The file goes only after the list has read it, so the row still has the title that its new
    // name is built from.
    ASSERT_TRUE(std::filesystem::remove(gone.Bytes()));
    SetPattern("%t.mp3");
    EXPECT_EQ(PressRenameAll(IDYES, 2),
              (std::vector<Shown>{QUESTION,
                                  Error(gone, PathOf("One.mp3")),
                                  {"Renaming files", "1 of 2 files could not be renamed."}}));
    // The failed row keeps its old path; only the renamed one gets a new path.
    EXPECT_EQ(Paths(), (std::vector<std::string>{gone.Bytes(), PathOf("Two.mp3").Bytes()}));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Two.mp3"});
}

TEST_F(RenameAllTest, TooLongPatternReportedOnceAndNothingRenamed) {
    AddFiles({MakeFile("a.mp3", "One"), MakeFile("b.mp3", "Two")});
    SetPattern(std::string(1024, 'x'));
    const Shown tooLong{AfxGetApp()->m_pszAppName.Bytes(), "NameParameters too long!"};
    // One box although there are two rows: the first refusal ends the run, and no closing message
    // follows.
    EXPECT_EQ(PressRenameAll(IDYES, 1), (std::vector<Shown>{QUESTION, tooLong}));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

// A new name the command refuses or the file system rejects: the file keeps its name and bytes,
// the row its path, and the error names both paths in full.
struct RefusedRename {
    const char* name;
    std::string pattern;
    const char* title;
    const char* folderInTheWay; // made before renaming, or nullptr
    std::string newPath;        // after the test's folder and "/"
};

void PrintTo(const RefusedRename& refused, std::ostream* out) {
    *out << refused.name;
}

class RefusedRenameTest : public RenameWindowTest,
                          public ::testing::WithParamInterface<RefusedRename> {};

TEST_P(RefusedRenameTest, FileKeepsItsName) {
    const RefusedRename& refused = GetParam();
    const CString path = MakeFile("old.mp3", refused.title);
    const std::string bytes = ReadBytes(path);
    if (refused.folderInTheWay != nullptr) {
        // The folder is made before the listing is taken, so it counts as part of the state that
        // must not change.
        std::filesystem::create_directory(PathOf(refused.folderInTheWay).Bytes());
    }
    const std::vector<std::string> before = FolderEntries();
    AddFiles({path});
    SetPattern(refused.pattern);
    // The new path is joined as plain text, so a slash from the title stays visible in the error,
    // and an empty name leaves just the folder's path.
    EXPECT_EQ(PressRenameAll(IDYES, 2),
              (std::vector<Shown>{QUESTION,
                                  Error(path, PathOf("") + refused.newPath.c_str()),
                                  {"Renaming files", "1 of 1 file could not be renamed."}}));
    const UiDriver::SeenModal& error = LastSeen().at(1);
    EXPECT_FALSE(error.anyIcon);
    EXPECT_EQ(error.buttons, FAILURE_BUTTONS);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(FolderEntries(), before);
    EXPECT_EQ(Paths(), std::vector<std::string>{path.Bytes()});
    // With "AC/DC" as title and a folder "AC" present, a plain rename would succeed and move the
    // file into that folder. It has to stay empty.
    if (refused.folderInTheWay != nullptr) {
        EXPECT_TRUE(std::filesystem::is_empty(PathOf(refused.folderInTheWay).Bytes()));
    }
}

// The backslash is refused although Linux allows it in names. The 1023 letters are within the
// pattern's limit, so expansion succeeds and the failure comes only with the rename, as common
// file systems stop at 255 bytes.
const RefusedRename REFUSED_RENAMES[] = {
    {"SlashInTitle", "%t.mp3", "AC/DC", "AC", "AC/DC.mp3"},
    {"BackslashInTitle", "%t.mp3", "AC\\DC", nullptr, "AC\\DC.mp3"},
    {"TargetIsFolder", "taken", "Title", "taken", "taken"},
    {"EmptyName", "", "Title", nullptr, ""},
    {"NameLongerThanFileSystemAllows", std::string(1023, 'x'), "Title", nullptr,
     std::string(1023, 'x')},
};

INSTANTIATE_TEST_SUITE_P(Names, RefusedRenameTest, ::testing::ValuesIn(REFUSED_RENAMES),
                         [](const auto& info) { return std::string(info.param.name); });

// The closing box and the status line tell what renaming did: "All files were renamed." only
// when it is true, else how many of how many were not renamed.
struct OutcomeCase {
    const char* name;
    const char* pattern;
    std::vector<const char*> titles;
    // Also decides how many boxes the test answers, one for each failed row.
    int failed;
    const char* closing;
    const char* status;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class RenameOutcomeTest : public RenameWindowTest,
                          public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RenameOutcomeTest, ClosingBoxAndStatusLineTellWhatHappened) {
    const OutcomeCase& c = GetParam();
    std::vector<CString> paths;
    // One file for each title. The numbered names keep the rows in the order of the titles as long
    // as there are fewer than eleven.
    for (std::size_t i = 0; i < c.titles.size(); ++i)
        paths.push_back(MakeFile(("file" + std::to_string(i) + ".mp3").c_str(), c.titles[i]));
    AddFiles(paths);
    // Writing all files runs first and must show no box, so renaming starts in a window that
    // another command has already worked in.
    PressAnswering(IDC_WRITE_ALL, {});
    SetPattern(c.pattern);
    const std::vector<Shown> shown = PressRenameAll(IDYES, c.failed + 1);
    // The question, one box for each failure and the closing box: three for one failed row. It is
    // an ASSERT because back() needs a list that is not empty.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.failed + 2));
    EXPECT_EQ(shown.back(), (Shown{"Renaming files", c.closing}));
    EXPECT_EQ(FieldText(IDC_STATUS), c.status);
    // The text must also fit its control, not merely be set.
    EXPECT_TRUE(UiDriver::ShowsWholeText(Dlg(), IDC_STATUS));
}

// In the second case both files want "Same.mp3" and only the later one fails. In the third the
// pattern itself has a slash, so each new name is refused whatever the title.
const OutcomeCase kOutcomes[] = {
    {"NoneFails",
     "%t.mp3",
     {"One", "Two", "Three"},
     0,
     "All files were renamed.",
     "Renaming all files...done"},
    {"OneFails",
     "%t.mp3",
     {"Same", "Same", "Other"},
     1,
     "1 of 3 files could not be renamed.",
     "Renaming all files...done: 1 failed"},
    {"EveryOneFails",
     "%t/.mp3",
     {"One", "Two", "Three"},
     3,
     "3 of 3 files could not be renamed.",
     "Renaming all files...done: 3 failed"},
};

INSTANTIATE_TEST_SUITE_P(, RenameOutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenameAllTest, TooLongPatternSaysNothingWasRenamed) {
    AddFiles({MakeFile("a.mp3", "One")});
    SetPattern(std::string(1024, 'x'));
    PressRenameAll(IDYES, 1);
    // The status line has a text of its own for this end, since the run stopped before any count
    // was made.
    EXPECT_EQ(FieldText(IDC_STATUS), "Renaming all files...no file renamed");
}

// 999 of 1,000 rows fail; after the first box the user goes on without messages: the walk still
// renames nothing else wrongly, reaches its end and counts every failure.
TEST_F(RenameAllTest, GoingOnWithoutMessagesEndsWithTheCount) {
    constexpr int kRows = 1000;
    std::vector<CString> paths;
    // Starting at 1000 gives all names four digits, so their order as text is also their order as
    // numbers.
    for (int i = 0; i < kRows; ++i)
        paths.push_back(MakeFile(("f" + std::to_string(1000 + i) + ".mp3").c_str(), "Same"));
    AddFiles(paths);
    SetPattern("%t.mp3");
    // The answers are scripted one by one, because the number of boxes no longer follows from the
    // number of failures: 999 rows fail, but only one error box appears.
    UiDriver::ModalScript script;
    script.AnswerMessageBox(IDYES);
    // This answers the first error box, the one for the second row, and has to silence the 998
    // failures after it.
    script.AnswerMessageBox(IDNOMOREBOXES);
    script.AnswerMessageBox(IDOK);
    UiDriver::ClickControl(Dlg(), IDC_RENAME_ALL);
    // A further error box would find no answer waiting for it and be counted here.
    EXPECT_EQ(script.Unexpected(), 0);
    ASSERT_EQ(script.Seen().size(), 3u);
    EXPECT_EQ(script.Seen()[1].caption, "Error:");
    EXPECT_EQ(script.Seen()[2].caption, "Renaming files");
    EXPECT_EQ(script.Seen()[2].text, "999 of 1000 files could not be renamed.");
    EXPECT_EQ(FieldText(IDC_STATUS), "Renaming all files...done: 999 failed");
    EXPECT_TRUE(UiDriver::ShowsWholeText(Dlg(), IDC_STATUS));
    const std::vector<std::string> entries = FolderEntries();
    // As many entries as before: no file was lost or replaced by another.
    EXPECT_EQ(entries.size(), static_cast<std::size_t>(kRows));
    // The first row took the name, and the other 999 files still have their own.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Same.mp3"), 1);
}

// Another program put something else under a row's path after it was read: a folder, or another
// file. That is not the file the user chose; it keeps its name, and the row fails.
struct ReplacementCase {
    const char* name;
    // Gets the path of a row already in the list and must leave a different entry under it.
    void (*replace)(const std::string& path);
};

class RenamedOnlyIfReadTest : public RenameWindowTest,
                              public ::testing::WithParamInterface<ReplacementCase> {};

TEST_P(RenamedOnlyIfReadTest, SomethingElseUnderTheRowsPathKeepsItsName) {
    const CString replaced = MakeFile("a.mp3", "One");
    AddFiles({replaced, MakeFile("b.mp3", "Two")});
    // The order matters: the list has to read the first file before it is replaced, or the new
    // entry would count as the chosen file.
    GetParam().replace(replaced.Bytes());
    SetPattern("%t.mp3");
    EXPECT_EQ(PressRenameAll(IDYES, 2),
              (std::vector<Shown>{QUESTION,
                                  Error(replaced, PathOf("One.mp3")),
                                  {"Renaming files", "1 of 2 files could not be renamed."}}));
    EXPECT_EQ(Paths(), (std::vector<std::string>{replaced.Bytes(), PathOf("Two.mp3").Bytes()}));
    // The second row is renamed all the same, so one replaced file does not stop the run.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Two.mp3", "a.mp3"}));
}

// The other file is made before the row's file goes, so that it cannot get its inode number.
const ReplacementCase kReplacements[] = {
    {"Folder",
     [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
     }},
    {"OtherFile",
     [](const std::string& path) {
         WriteBytes(path + ".new", "another program's file");
         // Renaming over the path swaps the files in one step and leaves no ".new" entry to
         // disturb the folder listing.
         std::filesystem::rename(path + ".new", path);
     }},
};

INSTANTIATE_TEST_SUITE_P(, RenamedOnlyIfReadTest, ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
