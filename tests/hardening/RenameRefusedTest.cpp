// Renames in a folder that refuses every change: a read-only mount, an immutable folder, and a
// folder the user may not write to. Every rename reports failure and nothing moves.

#include "rename/NoReplaceRename.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/InodeFlags.h"
#include "tests/common/ScratchFolder.h"
#include "tests/hardening/ScopedMount.h"

#include <cerrno>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Lock { ReadOnlyMount, ImmutableFolder, NoWritePermission };

struct LockedFolderCase {
    const char* name;
    Lock lock;
    int error; // what every rename must fail with
};

void PrintTo(const LockedFolderCase& c, std::ostream* out) {
    *out << c.name;
}

const LockedFolderCase LOCKED_FOLDER_CASES[] = {
    {"ReadOnlyBindMount", Lock::ReadOnlyMount, EROFS},
    {"ImmutableFolder", Lock::ImmutableFolder, EPERM},
    {"NoWritePermission", Lock::NoWritePermission, EACCES},
};

constexpr uid_t NOBODY = 65534;
const std::vector<std::string> NAMES = {"a.mp3", "b.mp3", "c.mp3"};

class RenameRefusedTest : public ::testing::TestWithParam<LockedFolderCase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_scratch.Path().empty());
        // Others may pass through, so that only the locked folder itself refuses.
        ASSERT_EQ(chmod(m_scratch.Path().c_str(), 0755), 0);
        ASSERT_EQ(mkdir(Folder().c_str(), 0755), 0);
    }

    void TearDown() override {
        if (GetParam().lock == Lock::ImmutableFolder)
            ChangeInodeFlags(Folder(), 0, FS_IMMUTABLE_FL);
    }

    std::string Folder() const { return m_scratch.PathOf("locked"); }

    // Where files live on a file system of their own, it is mounted first. The reason when the
    // system refuses, else "".
    std::string Prepare() {
        if (GetParam().lock != Lock::ImmutableFolder)
            return {};
        m_mounts.push_back(ScopedMount::Ext2Image(m_scratch.PathOf("disk.img"), Folder(), 1024));
        return m_mounts.back().Error();
    }

    std::string LockFolder() {
        switch (GetParam().lock) {
        case Lock::ReadOnlyMount:
            m_mounts.push_back(ScopedMount::ReadOnlyBind(Folder(), Folder()));
            return m_mounts.back().Error();
        case Lock::ImmutableFolder:
            return ChangeInodeFlags(Folder(), FS_IMMUTABLE_FL, 0) ? ""
                                                                  : "no immutable flag on ext2";
        case Lock::NoWritePermission:
            return chmod(Folder().c_str(), 0555) == 0 ? "" : "chmod failed";
        }
        return "unknown lock";
    }

    // Renames every file to a new name in a child, which gives up root's rights where the lock is
    // only a permission. Exit code: how many renames did not fail as they should, 100 if the child
    // could not give up its rights.
    int RenameAllInChild() const {
        const bool drop = GetParam().lock == Lock::NoWritePermission && geteuid() == 0;
        return RunInChild([&] {
            if (drop && !(setgroups(0, nullptr) == 0 && setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
                          setresuid(NOBODY, NOBODY, NOBODY) == 0))
                return 100;
            int wrong = 0;
            for (const std::string& name : NAMES) {
                const std::string from = Folder() + "/" + name;
                const bool renamed = NoReplaceRename(from.c_str(), (from + ".renamed").c_str());
                wrong += renamed || errno != GetParam().error;
            }
            return wrong;
        });
    }

    ScratchFolder m_scratch;
    std::vector<ScopedMount> m_mounts;
};

TEST_P(RenameRefusedTest, EveryRenameFailsAndNothingMoves) {
    if (const std::string reason = Prepare(); !reason.empty())
        GTEST_SKIP() << reason;
    for (const std::string& name : NAMES)
        ASSERT_TRUE(WriteBytes(Folder() + "/" + name, "bytes of " + name));
    const std::vector<std::string> before = SortedEntries(Folder());
    if (const std::string reason = LockFolder(); !reason.empty())
        GTEST_SKIP() << reason;

    EXPECT_EQ(RenameAllInChild(), 0);
    EXPECT_EQ(SortedEntries(Folder()), before);
    for (const std::string& name : NAMES)
        EXPECT_EQ(ReadBytes(Folder() + "/" + name), "bytes of " + name);
}

INSTANTIATE_TEST_SUITE_P(Locks, RenameRefusedTest, ::testing::ValuesIn(LOCKED_FOLDER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
