// Renames on the file systems users carry music on, each made fresh in an image: a rename to a
// free name, none over a name that is taken in any letter case, and renames that change only
// letter case. Each test ends by checking the image with the file system's own checker and
// reading back from a fresh mount what reached the image.

#include "rename/NoReplaceRename.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/ScratchFolder.h"
#include "tests/common/SyscallFilter.h"
#include "tests/hardening/FileSystemImage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace {

// Larger than a cluster, and unlike what a damaged file would hold.
std::string AudioBytes() {
    std::string bytes;
    for (int i = 0; bytes.size() < 10000; ++i)
        bytes += "frame " + std::to_string(i) + "\n";
    return bytes + "TAG";
}

// Compared apart from the assertion, which would print both files whole.
bool HoldsAudio(const std::string& path) {
    return ReadBytes(path) == AudioBytes();
}

class RenameOnFileSystemTest : public ::testing::TestWithParam<FileSystemKind> {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_scratch.Path().empty());
        m_image = std::make_unique<FileSystemImage>(GetParam(), m_scratch.Path());
        if (!m_image->Error().empty())
            GTEST_SKIP() << m_image->Error();
    }

    // A new folder for the files of one case; ext4 keeps lost+found at the top.
    std::string MakeFolder(const std::string& name) const {
        const std::string folder = m_image->Folder() + "/" + name;
        EXPECT_EQ(mkdir(folder.c_str(), 0755), 0) << std::strerror(errno);
        return folder;
    }

    void ExpectCleanAfterRemount() { EXPECT_EQ(m_image->Remount(), ""); }

    ScratchFolder m_scratch;
    std::unique_ptr<FileSystemImage> m_image; // unmounted before the scratch folder goes
};

TEST_P(RenameOnFileSystemTest, RenamesToFreeName) {
    const std::string folder = MakeFolder("music");
    ASSERT_TRUE(WriteBytes(folder + "/old.mp3", AudioBytes()));
    EXPECT_TRUE(NoReplaceRename((folder + "/old.mp3").c_str(), (folder + "/new.mp3").c_str()))
        << std::strerror(errno);
    ExpectCleanAfterRemount();
    EXPECT_EQ(SortedEntries(folder), std::vector<std::string>{"new.mp3"});
    EXPECT_TRUE(HoldsAudio(folder + "/new.mp3"));
}

TEST_P(RenameOnFileSystemTest, RenameNeverReplacesTakenName) {
    struct Taken {
        const char* name;
        const char* existing; // what is there before, a file holding "other" or a folder
        bool folder;
        const char* newName; // the name asked for
    };
    const Taken cases[] = {
        {"File", "taken.mp3", false, "taken.mp3"},
        {"Folder", "taken", true, "taken"},
        {"FileInOtherCase", "taken.mp3", false, "TAKEN.mp3"},
        {"FolderInOtherCase", "taken", true, "Taken"},
    };
    for (const Taken& taken : cases) {
        SCOPED_TRACE(taken.name);
        const std::string folder = MakeFolder(taken.name);
        const std::string existing = folder + "/" + taken.existing;
        ASSERT_TRUE(WriteBytes(folder + "/old.mp3", AudioBytes()));
        ASSERT_TRUE(taken.folder ? mkdir(existing.c_str(), 0755) == 0
                                 : WriteBytes(existing, "other"));
        // Only a case-sensitive folder sees another spelling as a free name.
        const bool free = !GetParam().foldsCase && std::strcmp(taken.existing, taken.newName) != 0;
        const std::string newPath = folder + "/" + taken.newName;
        const bool renamed = NoReplaceRename((folder + "/old.mp3").c_str(), newPath.c_str());
        EXPECT_EQ(renamed, free) << std::strerror(errno);
        if (!renamed) {
            EXPECT_EQ(errno, EEXIST);
        }
    }
    ExpectCleanAfterRemount();
    for (const Taken& taken : cases) {
        SCOPED_TRACE(taken.name);
        const std::string folder = m_image->Folder() + "/" + taken.name;
        const bool free = !GetParam().foldsCase && std::strcmp(taken.existing, taken.newName) != 0;
        const std::string oldName = free ? taken.newName : "old.mp3";
        std::vector<std::string> expected{oldName, taken.existing};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedEntries(folder), expected);
        EXPECT_TRUE(HoldsAudio(folder + "/" + oldName));
        if (!taken.folder) {
            EXPECT_EQ(ReadBytes(folder + "/" + taken.existing), "other");
        }
    }
}

TEST_P(RenameOnFileSystemTest, RenamesCaseOnly) {
    struct CaseChange {
        const char* name;
        const char* oldName;
        const char* newName;
        bool unicode;
    };
    const CaseChange all[] = {
        {"FirstLetter", "track.mp3", "Track.mp3", false},
        {"WholeName", "Track.mp3", "TRACK.MP3", false},
        {"AccentedLetter", "caf\xC3\xA9.mp3", "CAF\xC3\x89.mp3", true},
    };
    std::vector<CaseChange> cases;
    for (const CaseChange& change : all) {
        if (GetParam().unicodeNames || !change.unicode)
            cases.push_back(change);
    }
    for (const CaseChange& change : cases) {
        SCOPED_TRACE(change.name);
        const std::string folder = MakeFolder(change.name);
        ASSERT_TRUE(WriteBytes(folder + "/" + change.oldName, AudioBytes()));
        EXPECT_TRUE(NoReplaceRename((folder + "/" + change.oldName).c_str(),
                                    (folder + "/" + change.newName).c_str()))
            << std::strerror(errno);
    }
    ExpectCleanAfterRemount();
    for (const CaseChange& change : cases) {
        SCOPED_TRACE(change.name);
        const std::string folder = m_image->Folder() + "/" + change.name;
        EXPECT_EQ(SortedEntries(folder), std::vector<std::string>{change.newName});
        EXPECT_TRUE(HoldsAudio(folder + "/" + change.newName));
    }
}

// Where letter case tells files apart, the other spelling may be another file, which must stay.
TEST_P(RenameOnFileSystemTest, CaseOnlyRenameNeverReplacesFileOfThatSpelling) {
    if (GetParam().foldsCase)
        GTEST_SKIP() << "one folder cannot hold both spellings here";
    const std::string folder = MakeFolder("music");
    ASSERT_TRUE(WriteBytes(folder + "/track.mp3", AudioBytes()));
    ASSERT_TRUE(WriteBytes(folder + "/Track.mp3", "other"));
    EXPECT_FALSE(NoReplaceRename((folder + "/track.mp3").c_str(), (folder + "/Track.mp3").c_str()));
    EXPECT_EQ(errno, EEXIST);
    ExpectCleanAfterRemount();
    EXPECT_EQ(SortedEntries(folder), (std::vector<std::string>{"Track.mp3", "track.mp3"}));
    EXPECT_TRUE(HoldsAudio(folder + "/track.mp3"));
    EXPECT_EQ(ReadBytes(folder + "/Track.mp3"), "other");
}

// The second step of a case-only rename fails: the new name cannot be created. The file must go
// back under its old name, whole, and nothing else may stay in the folder.
TEST_P(RenameOnFileSystemTest, CaseOnlyRenameGoesBackWhenSecondStepFails) {
    if (!GetParam().foldsCase || GetParam().hardLinks || GetParam().noReplaceFlag)
        GTEST_SKIP() << "only where both steps reserve their new name (FAT, exFAT through FUSE)";
    const std::string folder = MakeFolder("music");
    const std::string oldPath = folder + "/track.mp3";
    const std::string newPath = folder + "/Track.mp3";
    ASSERT_TRUE(WriteBytes(oldPath, AudioBytes()));
    constexpr unsigned CHILD_SECONDS = 10;
    const int code = RunInChild(
        [&] {
            // Only opening the new path itself is refused: the temporary name and the way back
            // stay open.
            if (!FailCalls({{SYS_openat, EACCES, 1, newPath.c_str()}}))
                return 255;
            return NoReplaceRename(oldPath.c_str(), newPath.c_str()) ? 0 : errno;
        },
        CHILD_SECONDS);
    EXPECT_EQ(code, EACCES);
    ExpectCleanAfterRemount();
    EXPECT_EQ(SortedEntries(folder), std::vector<std::string>{"track.mp3"});
    EXPECT_TRUE(HoldsAudio(oldPath));
}

INSTANTIATE_TEST_SUITE_P(FileSystems, RenameOnFileSystemTest,
                         ::testing::ValuesIn(ImageFileSystemKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
