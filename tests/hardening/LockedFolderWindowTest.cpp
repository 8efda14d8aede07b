// "&Rename all files" in a folder that became read-only after its files were added: through a
// read-only mount or the immutable flag on the folder of an ext2 image. Every row is reported with
// its own message, the list keeps its paths, and no file moves.

#include "tests/common/InodeFlags.h"
#include "tests/common/ScratchFolder.h"
#include "tests/hardening/HardeningWindowFixture.h"
#include "tests/hardening/ScopedMount.h"

#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/stat.h>

namespace {

enum class Lock { ReadOnlyMount, ImmutableFolder };

struct LockedFolderCase {
    const char* name;
    Lock lock;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const LockedFolderCase& c, std::ostream* out) {
    *out << c.name;
}

const LockedFolderCase LOCKED_FOLDER_CASES[] = {
    {"ReadOnlyBindMount", Lock::ReadOnlyMount},
    {"ImmutableFolder", Lock::ImmutableFolder},
};

class LockedFolderTest : public HardeningWindowTest,
                         public ::testing::WithParamInterface<LockedFolderCase> {
protected:
    // The mounts go before the fixture removes its folder.
    void TearDown() override {
        // The flag is cleared before the unmount, because Folder() leads into the image only while
        // it is mounted. This also runs after a skip, when the flag may never have been set, so
        // the result is not checked.
        if (GetParam().lock == Lock::ImmutableFolder)
            ChangeInodeFlags(Folder(), 0, FS_IMMUTABLE_FL);
        m_mounts.clear();
        HardeningWindowTest::TearDown();
    }

    std::string Folder() const { return m_folder + "/locked"; }

    // The reason when the system refuses, else "".
    std::string Prepare() {
        if (mkdir(Folder().c_str(), 0755) != 0)
            return "cannot make the folder";
        // The bind mount has to wait for LockFolder, since the files could not be written through
        // a read-only mount.
        if (GetParam().lock != Lock::ImmutableFolder)
            return {};
        // Mounted over the empty folder before the files are written, so that they land on ext2,
        // where LockFolder sets the flag.
        m_mounts.push_back(ScopedMount::Ext2Image(m_folder + "/disk.img", Folder(), 1024));
        return m_mounts.back().Error();
    }

    std::string LockFolder() {
        if (GetParam().lock == Lock::ReadOnlyMount) {
            // Binding the folder onto itself leaves every path as it was, so the paths already in
            // the list now lead through the read-only mount.
            m_mounts.push_back(ScopedMount::ReadOnlyBind(Folder(), Folder()));
            return m_mounts.back().Error();
        }
        // An immutable folder refuses new, removed and renamed entries, even to root.
        return ChangeInodeFlags(Folder(), FS_IMMUTABLE_FL, 0) ? "" : "no immutable flag on ext2";
    }

    std::vector<ScopedMount> m_mounts;
};

TEST_P(LockedFolderTest, RenameAllReportsEveryRowAndMovesNothing) {
    if (const std::string reason = Prepare(); !reason.empty())
        GTEST_SKIP() << reason;
    const std::vector<std::string> names = {"a.mp3", "b.mp3", "c.mp3"};
    std::vector<CString> paths;
    for (const std::string& name : names)
        paths.push_back(WriteMp3(("locked/" + name).c_str(), "audio of " + name));
    AddFiles(paths);
    // Taken in list order after adding; it gives the old path expected in each row's message and
    // later shows that the list did not change.
    const std::vector<std::string> before = Paths();
    const std::vector<std::string> entries = SortedEntries(Folder());
    if (const std::string reason = LockFolder(); !reason.empty())
        GTEST_SKIP() << reason;

    // One box asks first, one error follows per file and a summary closes: 3 files make 5 answers,
    // IDYES and then four times IDOK.
    std::vector<int> answers(names.size() + 2, IDOK);
    answers.front() = IDYES;
    const std::vector<UiDriver::SeenModal> seen = Press(IDC_RENAME_ALL, answers);

    // Must stop the test on a mismatch, since the loop below indexes seen by row.
    ASSERT_EQ(seen.size(), answers.size());
    for (std::size_t row = 0; row < names.size(); ++row) {
        // Index 0 is the opening question, so row 0 has its error at index 1.
        const UiDriver::SeenModal& error = seen[row + 1];
        SCOPED_TRACE(before[row]);
        EXPECT_EQ(error.caption, "Error:");
        // Pins the old path and the target folder but leaves the new file name open.
        EXPECT_TRUE(error.text.Bytes().starts_with("Couldn't rename\n'" + before[row] +
                                                   "'\n to \n'" + Folder() + "/"));
        EXPECT_TRUE(error.text.Bytes().ends_with("' !"));
    }
    EXPECT_EQ(seen.back().text.Bytes(), std::to_string(names.size()) + " of " +
                                            std::to_string(names.size()) +
                                            " files could not be renamed.");
    EXPECT_EQ(Paths(), before);
    EXPECT_EQ(SortedEntries(Folder()), entries);
    for (const std::string& name : names)
        EXPECT_EQ(ReadBytes((Folder() + "/" + name).c_str()), "audio of " + name);
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedFolderTest, ::testing::ValuesIn(LOCKED_FOLDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
