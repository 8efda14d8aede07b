// The no-replace rename on Windows, on real files: never over an existing entry, and never to a
// name that Windows would store under another spelling or not as a file at all.
#include "platform/win32/sys/testing/Wine.h"
#include "rename/NoReplaceRename.h"
#include "tests/common/DeepFolder.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const BYTES = "audio\x01\x02TAG";

class WindowsRenameTest : public ::testing::Test {
protected:
    // The outcome: 0 for success, else the errno the rename left.
    int Rename(const std::string& from, const std::string& to) {
        // errno is read only after a failure, since a successful call need not reset it.
        return NoReplaceRename(from.c_str(), to.c_str()) ? 0 : errno;
    }
    ScratchFolder m_folder;
};

TEST_F(WindowsRenameTest, MovesFileToFreeNameWithEitherSeparator) {
    for (const char* separator : {"/", "\\"}) {
        SCOPED_TRACE(separator);
        const std::string from = m_folder.CreateFile("old.mp3", BYTES);
        const std::string to = m_folder.Path() + separator + "new.mp3";
        EXPECT_EQ(Rename(from, to), 0);
        EXPECT_EQ(SortedEntries(m_folder.Path()), std::vector<std::string>{"new.mp3"});
        EXPECT_EQ(ReadBytes(to), BYTES);
        // Clears the folder for the second separator; otherwise "new.mp3" would be taken and the
        // next rename refused.
        fs::remove(to);
    }
}

TEST_F(WindowsRenameTest, NeverReplacesFileFolderOrNameInOtherLetterCase) {
    struct Target {
        const char* name;
        bool folder;
    };
    // The entry on disk is "taken.mp3" in each case; the table gives the name asked for.
    // "TAKEN.MP3" meets it only because Windows ignores letter case when it looks up names.
    const Target targets[] = {{"taken.mp3", false}, {"TAKEN.MP3", false}, {"taken.mp3", true}};
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        ScratchFolder folder;
        const std::string from = folder.CreateFile("old.mp3", BYTES);
        if (target.folder)
            folder.CreateFolder("taken.mp3");
        else
            folder.CreateFile("taken.mp3", "other");
        EXPECT_EQ(Rename(from, folder.PathOf(target.name)), EEXIST);
        EXPECT_EQ(ReadBytes(from), BYTES);
        if (!target.folder) {
            EXPECT_EQ(ReadBytes(folder.PathOf("taken.mp3")), "other");
        }
        // The listing also shows that the existing entry kept its own spelling.
        EXPECT_EQ(SortedEntries(folder.Path()), (std::vector<std::string>{"old.mp3", "taken.mp3"}));
    }
}

TEST_F(WindowsRenameTest, ChangesOnlyTheLetterCaseOfItsOwnFile) {
    if (RunsUnderWine())
        GTEST_SKIP() << "Wine reports a case-only rename on a case-sensitive Linux folder as done "
                        "and keeps the old spelling";
    const std::string from = m_folder.CreateFile("track.mp3", BYTES);
    // The new name already leads to an entry here, the file itself, so a mere check for existence
    // would refuse this rename with EEXIST.
    EXPECT_EQ(Rename(from, m_folder.PathOf("Track.MP3")), 0);
    EXPECT_EQ(SortedEntries(m_folder.Path()), std::vector<std::string>{"Track.MP3"});
    EXPECT_EQ(ReadBytes(m_folder.PathOf("Track.MP3")), BYTES);
}

TEST_F(WindowsRenameTest, KeepsNamesOutsideTheAnsiCodePage) {
    // The note sign is missing from the Western ANSI code page, so a name passed through it would
    // come back changed.
    const std::string name = "Caf\xC3\xA9 \xE2\x99\xAB.mp3"; // "Café ♫.mp3"
    const std::string from = m_folder.CreateFile("old.mp3", BYTES);
    ASSERT_EQ(Rename(from, m_folder.PathOf(name)), 0);
    // The name is read from the folder itself, as Windows stored it. Taking the first entry needs
    // a folder that is not empty, which the ASSERT before it makes sure of.
    const fs::directory_entry entry = *fs::directory_iterator(m_folder.Path());
    const std::u8string stored = entry.path().filename().u8string();
    EXPECT_EQ(std::string(stored.begin(), stored.end()), name);
    // The way back uses the same name as the source, so both arguments are tried with it.
    EXPECT_EQ(Rename(m_folder.PathOf(name), from), 0);
    EXPECT_EQ(ReadBytes(from), BYTES);
}

TEST_F(WindowsRenameTest, MissingSourceAndOwnNameOfMissingFileFail) {
    const std::string gone = m_folder.PathOf("gone.mp3");
    EXPECT_EQ(Rename(gone, m_folder.PathOf("new.mp3")), ENOENT);
    EXPECT_EQ(Rename(gone, gone), ENOENT);
    EXPECT_TRUE(SortedEntries(m_folder.Path()).empty());
}

TEST_F(WindowsRenameTest, OwnNameIsSuccessWithoutTouchingFile) {
    const std::string path = m_folder.CreateFile("same.mp3", BYTES);
    const fs::file_time_type before = fs::last_write_time(path);
    EXPECT_EQ(Rename(path, path), 0);
    // An unchanged write time shows that the contents were not written again.
    EXPECT_EQ(fs::last_write_time(path), before);
    EXPECT_EQ(ReadBytes(path), BYTES);
}

TEST_F(WindowsRenameTest, PathsBeyondShortLimitRenameAndKeepTheNameRules) {
    const DeepFolder deep(m_folder.Path(), 300);
    const std::string from = deep.PathOf("old.mp3");
    // The classic Windows limit is 260 characters. A shorter path would pass without trying long
    // paths at all.
    ASSERT_GE(from.size(), 300u);
    ASSERT_TRUE(WriteDeepBytes(from, BYTES));
    ASSERT_TRUE(WriteDeepBytes(deep.PathOf("taken.mp3"), "other"));
    EXPECT_EQ(Rename(from, deep.PathOf("taken.mp3")), EEXIST);
    // Windows skips its own name checks for paths in the extended-length form, so a device name
    // has to be refused here just as in a short path.
    EXPECT_EQ(Rename(from, deep.PathOf("con.mp3")), EINVAL);
    EXPECT_EQ(Rename(from, from), 0);
    // Two refusals and a rename to its own name have gone before, and the file must still be where
    // it was.
    EXPECT_EQ(ReadDeepBytes(from), BYTES);
    EXPECT_EQ(ReadDeepBytes(deep.PathOf("taken.mp3")), "other");
    EXPECT_EQ(Rename(from, deep.PathOf("new.mp3")), 0);
    EXPECT_EQ(ReadDeepBytes(deep.PathOf("new.mp3")), BYTES);
    EXPECT_EQ(ReadDeepBytes(from), "<missing>");
}

struct NameCase {
    const char* name;
    // True when Windows stores the name exactly as given; otherwise the rename has to fail with
    // EINVAL.
    bool kept;
};

// Windows drops a dot or blank at the end, and a colon would name a stream inside a file. Device
// names count in either letter case and up to the first dot, blanks before it ignored: "Nul .mp3"
// and "aux.tar.gz" are refused. COM and LPT need exactly one digit, so "COM10.mp3" and "LPT.mp3"
// are ordinary names.
const NameCase NAME_CASES[] = {
    {"trailing dot.", false},
    {"trailing space ", false},
    {"stream.mp3:hidden", false},
    {"CON", false},
    {"con.mp3", false},
    {"Nul .mp3", false},
    {"LPT1.mp3", false},
    {"com9", false},
    {"aux.tar.gz", false},
    {"what?.mp3", false},
    {"star*.mp3", false},
    {"less<more>.mp3", false},
    {"quote\".mp3", false},
    {"pipe|.mp3", false},
    {"tab\t.mp3", false},
    {"CONSOLE.mp3", true},
    {"COM10.mp3", true},
    {"LPT.mp3", true},
    {"a.b.mp3", true},
    {".hidden", true},
    {" leading space.mp3", true},
    {"[05] - A - T .mp3", true},
};

TEST_F(WindowsRenameTest, NamesWindowsWouldAlterOrRefuseAreFailedRenames) {
    for (const NameCase& c : NAME_CASES) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string from = folder.CreateFile("old.mp3", BYTES);
        const std::string to = folder.PathOf(c.name);
        EXPECT_EQ(Rename(from, to), c.kept ? 0 : EINVAL);
        // After a refusal the old name must be the only entry, so nothing was stored under an
        // altered name either.
        const std::vector<std::string> expected{c.kept ? c.name : "old.mp3"};
        EXPECT_EQ(SortedEntries(folder.Path()), expected);
        EXPECT_EQ(ReadBytes(c.kept ? to : from), BYTES);
    }
}

} // namespace
