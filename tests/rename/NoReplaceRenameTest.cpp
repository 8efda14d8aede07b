/*
 * Checks on real files that a rename gives a file its new name but leaves whatever already has
 * that name alone. The same tests run over a table of ways: the normal call, each fallback called
 * directly, and the normal call in a child process where chosen system calls fail, which forces it
 * onto a fallback. Each way reports an Attempt, so the tests compare results and errno values
 * without knowing which way ran. Further tests cover what is special to one way: a file's own
 * name, errors that must not lead to a fallback, folders, and undoing a half-done rename.
 */
#include "rename/NoReplaceRename.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/ScratchFolder.h"
#include "tests/common/SyscallFilter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The last escape ends before "T", which is no hex digit; a letter from A to F there would be read
// as part of the byte.
const char* const BYTES = "audio\x01\x02TAG";
constexpr unsigned CHILD_SECONDS = 10; // a blocked call ends the child instead of the test

// The outcome of one rename: success, or the error it left in errno.
struct Attempt {
    bool renamed;
    int error;
};

// Runs NoReplaceRename in a child in which the calls fail.
Attempt RenameWithCallsFailing(std::initializer_list<FailingCall> calls, const std::string& from,
                               const std::string& to) {
    // The child's exit code carries the result: 0 for success, else errno. The calls are made to
    // fail inside the child, so the test's own calls keep working.
    const int code = RunInChild(
        [&] {
            // 255 stands for a set-up that failed. It reaches the test as an error that no case
            // expects, so it cannot pass for a result of the rename.
            if (!FailCalls(calls)) {
                return 255;
            }
            return NoReplaceRename(from.c_str(), to.c_str()) ? 0 : errno;
        },
        CHILD_SECONDS);
    return {code == 0, code};
}

Attempt RenameWithRenameat2Failing(int error, const std::string& from, const std::string& to) {
    return RenameWithCallsFailing({{SYS_renameat2, error}}, from, to);
}

struct RenameWay {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    Attempt (*rename)(const std::string& from, const std::string& to);
};

// The rename runs while the argument is evaluated, so errno is read right after it. Another call
// in between could change the value.
Attempt Call(bool renamed) {
    return {renamed, renamed ? 0 : errno};
}

// EINVAL is what renameat2 gives when the file system does not know the flag, ENOSYS when the
// kernel lacks the call. The last way makes both link and linkat fail as well, because a C library
// may use either, so that only the reservation is left.
const RenameWay RENAME_WAYS[] = {
    {"Renameat2",
     [](const std::string& from, const std::string& to) {
         return Call(NoReplaceRename(from.c_str(), to.c_str()));
     }},
    {"LinkThenUnlink",
     [](const std::string& from, const std::string& to) {
         return Call(LinkThenUnlinkRename(from.c_str(), to.c_str()));
     }},
    {"FileSystemWithoutFlag",
     [](const std::string& from, const std::string& to) {
         return RenameWithRenameat2Failing(EINVAL, from, to);
     }},
    {"KernelWithoutRenameat2",
     [](const std::string& from, const std::string& to) {
         return RenameWithRenameat2Failing(ENOSYS, from, to);
     }},
    {"RenameOverReservation",
     [](const std::string& from, const std::string& to) {
         return Call(RenameOverReservation(from.c_str(), to.c_str()));
     }},
    {"FileSystemWithoutFlagOrLinks",
     [](const std::string& from, const std::string& to) {
         return RenameWithCallsFailing(
             {{SYS_renameat2, EINVAL}, {SYS_link, EPERM}, {SYS_linkat, EPERM}}, from, to);
     }},
};

// GoogleTest finds this through the parameter's type and shows the name instead of the raw bytes.
void PrintTo(const RenameWay& way, std::ostream* out) {
    *out << way.name;
}

class RenameWayTest : public ::testing::TestWithParam<RenameWay> {
protected:
    Attempt Rename(const std::string& from, const std::string& to) {
        return GetParam().rename(from, to);
    }
    ScratchFolder m_folder;
};

TEST_P(RenameWayTest, MovesFileToFreeName) {
    const std::string from = m_folder.CreateFile("old.mp3", BYTES);
    const std::string to = m_folder.PathOf("new.mp3");
    EXPECT_TRUE(Rename(from, to).renamed);
    EXPECT_FALSE(Exists(from));
    EXPECT_EQ(ReadBytes(to), BYTES);
}

TEST_P(RenameWayTest, RenameNeverReplacesExistingEntry) {
    struct Target {
        const char* name;
        // The file and folder makers use the fixed name "t", which has to stay the name the test
        // renames to.
        void (*make)(const ScratchFolder& folder, const std::string& path);
        const char* contents; // what reading the target gives, before and after
    };
    const Target targets[] = {
        {"File", [](const ScratchFolder& f, const std::string&) { f.CreateFile("t", "other"); },
         "other"},
        {"Folder", [](const ScratchFolder& f, const std::string&) { f.CreateFolder("t"); }, ""},
        {"DanglingLink",
         [](const ScratchFolder&, const std::string& path) {
             // The link points nowhere, so reading it finds nothing although the name is taken. A
             // check that follows links would wrongly call the name free.
             ASSERT_EQ(symlink("nowhere", path.c_str()), 0);
         },
         "<missing>"},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        // A new folder for each target, since the target of the round before still occupies "t" in
        // its own.
        ScratchFolder folder;
        const std::string from = folder.CreateFile("old.mp3", BYTES);
        const std::string to = folder.PathOf("t");
        target.make(folder, to);
        const Attempt attempt = Rename(from, to);
        EXPECT_FALSE(attempt.renamed);
        EXPECT_EQ(attempt.error, EEXIST);
        EXPECT_EQ(ReadBytes(from), BYTES);
        EXPECT_TRUE(Exists(to));
        EXPECT_EQ(ReadBytes(to), target.contents);
    }
}

TEST_P(RenameWayTest, MissingSourceFails) {
    const std::string to = m_folder.PathOf("new.mp3");
    const Attempt attempt = Rename(m_folder.PathOf("gone.mp3"), to);
    EXPECT_FALSE(attempt.renamed);
    EXPECT_EQ(attempt.error, ENOENT);
    // This also holds for the ways that reserve the new name: no placeholder may stay behind.
    EXPECT_FALSE(Exists(to));
}

// The table's names become parts of test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Ways, RenameWayTest, ::testing::ValuesIn(RENAME_WAYS),
                         [](const auto& info) { return std::string(info.param.name); });

class NoReplaceRenameTest : public ::testing::Test {
protected:
    ScratchFolder m_folder;
};

TEST_F(NoReplaceRenameTest, OwnNameIsSuccessWithoutTouchingFile) {
    const std::string path = m_folder.CreateFile("same.mp3", BYTES);
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    // Even a system without renameat2 must not move the file away and back.
    EXPECT_TRUE(RenameWithRenameat2Failing(EINVAL, path, path).renamed);
    EXPECT_TRUE(NoReplaceRename(path.c_str(), path.c_str()));
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 1U);
    // Linking, unlinking or renaming a file normally updates its change time, so an equal time
    // down to the nanosecond shows that it was not moved away and back.
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(ReadBytes(path), BYTES);
}

TEST_F(NoReplaceRenameTest, OwnNameOfMissingFileFails) {
    const std::string path = m_folder.PathOf("gone.mp3");
    // Equal names are not enough for success; the file has to exist.
    EXPECT_FALSE(NoReplaceRename(path.c_str(), path.c_str()));
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(NoReplaceRenameTest, OtherRenameErrorsDoNotFallBackToLinks) {
    const std::string from = m_folder.CreateFile("old.mp3", BYTES);
    const std::string to = m_folder.PathOf("new.mp3");
    // EPERM is handed back as it is, although a hard link would have worked in this folder. Only
    // EINVAL and ENOSYS are shown leading to a fallback.
    const Attempt attempt = RenameWithRenameat2Failing(EPERM, from, to);
    EXPECT_FALSE(attempt.renamed);
    EXPECT_EQ(attempt.error, EPERM);
    EXPECT_EQ(ReadBytes(from), BYTES);
    EXPECT_FALSE(Exists(to));
}

TEST_F(NoReplaceRenameTest, FallbacksRefuseFolders) {
    const std::string from = m_folder.CreateFolder("album");
    const std::string to = m_folder.PathOf("renamed");
    for (bool (*fallback)(const char*, const char*) :
         {LinkThenUnlinkRename, RenameOverReservation}) {
        EXPECT_FALSE(fallback(from.c_str(), to.c_str()));
        EXPECT_TRUE(Exists(from));
        EXPECT_FALSE(Exists(to)) << "the reservation stayed";
    }
}

// The old name sits in a folder the user may not write: the link is made, the old name cannot be
// removed, so the new link must go again.
TEST_F(NoReplaceRenameTest, FallbackUndoesLinkWhenOldNameStays) {
    constexpr uid_t NOBODY = 65534;
    const std::string locked = m_folder.CreateFolder("locked");
    const std::string open = m_folder.CreateFolder("open");
    const std::string from = m_folder.CreateFile("locked/old.mp3", BYTES);
    const std::string to = open + "/new.mp3";
    // Root may write to a folder whatever its mode says, so as root the child has to become
    // another user for the removal to fail.
    const bool root = geteuid() == 0;
    if (root) {
        // The other user must be able to pass through the test's folder to reach the two inside
        // it.
        ASSERT_EQ(chmod(m_folder.Path().c_str(), 0755), 0);
        // The file changes owner too, because Linux can be set to refuse hard links to files the
        // caller neither owns nor can both read and write.
        for (const std::string& path : {locked, open, from}) {
            ASSERT_EQ(chown(path.c_str(), NOBODY, NOBODY), 0);
        }
    }
    // This comes after the file was made in the folder. Removing a name needs write permission on
    // its folder, not on the file.
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    const int code = RunInChild(
        [&] {
            // The group goes first: once the user id is given up, the process may no longer change
            // its group.
            if (root && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
                return 255;
            }
            return LinkThenUnlinkRename(from.c_str(), to.c_str()) ? 0 : errno;
        },
        CHILD_SECONDS);
    // The error has to be that of the failed removal, even though the new link is taken away after
    // it.
    EXPECT_EQ(code, EACCES);
    EXPECT_FALSE(Exists(to));
    struct stat status {};
    ASSERT_EQ(stat(from.c_str(), &status), 0);
    // A count of 2 would mean that the second link still exists somewhere.
    EXPECT_EQ(status.st_nlink, 1U);
    EXPECT_EQ(ReadBytes(from), BYTES);
}

} // namespace
