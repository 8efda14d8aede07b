// Renames racing another process: while files are renamed one after the other with the rename
// that never replaces (and, called directly, each of its fallbacks), a second process creates
// files under the same target names. No file may be replaced, and every failed rename must be one
// whose target existed. 10,000 files in one local folder; 1,000 on each file system of the image
// table.

#include "rename/NoReplaceRename.h"
#include "tests/common/ScratchFolder.h"
#include "tests/hardening/FileSystemImage.h"
#include "tests/hardening/RenameWays.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int LOCAL_FILE_COUNT = 10000;
constexpr int IMAGE_FILE_COUNT = 1000;
constexpr int PRESENT_EVERY = 10; // every tenth target exists before the run

// The files of one race, in folders of at most `filesPerFolder` under `root`, and the race itself.
class RenameRace {
public:
    RenameRace(std::string root, int fileCount, int filesPerFolder)
        : m_root(std::move(root)), m_fileCount(fileCount), m_filesPerFolder(filesPerFolder) {}

    void Prepare() const {
        for (int i = 0; i < m_fileCount; ++i) {
            if (i % m_filesPerFolder == 0) {
                ASSERT_EQ(mkdir(FolderOf(i).c_str(), 0755), 0);
            }
            ASSERT_TRUE(WriteBytes(Source(i), "source " + std::to_string(i)));
            if (i % PRESENT_EVERY == 0) {
                ASSERT_TRUE(WriteBytes(Target(i), "present " + std::to_string(i)));
            }
        }
    }

    void Run(bool (*rename)(const char* oldPath, const char* newPath)) const;

private:
    std::string FolderOf(int i) const {
        return m_root + "/files" + std::to_string(i / m_filesPerFolder);
    }
    std::string Source(int i) const { return FolderOf(i) + "/s" + std::to_string(i); }
    std::string Target(int i) const { return FolderOf(i) + "/t" + std::to_string(i); }
    std::string LogPath() const { return m_root + "/created"; }

    pid_t StartCreator(int& go) const;
    void CreateIfFree(int i, int log) const;
    std::set<int> CreatedByCreator() const;

    std::string m_root;
    int m_fileCount;
    int m_filesPerFolder;
};

// Starts the process that creates the targets from the last to the first, each only if the name
// is free, and logs the number of every file it created. It begins when `go` is written.
pid_t RenameRace::StartCreator(int& go) const {
    int start[2];
    if (pipe(start) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(start[1]);
        char signal = 0;
        if (read(start[0], &signal, 1) != 1)
            _exit(2);
        const int log = open(LogPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        for (int i = m_fileCount - 1; i >= 0; --i)
            CreateIfFree(i, log);
        _exit(close(log) == 0 ? 0 : 3);
    }
    close(start[0]);
    go = start[1];
    return child;
}

void RenameRace::CreateIfFree(int i, int log) const {
    const int file = open(Target(i).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    const std::string bytes = "creator " + std::to_string(i);
    const bool written =
        write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(file);
    if (written && write(log, &i, sizeof i) != sizeof i)
        _exit(4);
}

std::set<int> RenameRace::CreatedByCreator() const {
    const std::string log = ReadBytes(LogPath());
    std::set<int> created;
    for (std::size_t at = 0; at + sizeof(int) <= log.size(); at += sizeof(int)) {
        int i = 0;
        log.copy(reinterpret_cast<char*>(&i), sizeof i, at);
        created.insert(i);
    }
    return created;
}

void RenameRace::Run(bool (*rename)(const char* oldPath, const char* newPath)) const {
    int go = -1;
    const pid_t creator = StartCreator(go);
    ASSERT_GT(creator, 0);
    std::vector<int> failure(m_fileCount, 0); // errno of a failed rename, 0 for success
    ASSERT_EQ(write(go, "g", 1), 1);
    close(go);
    for (int i = 0; i < m_fileCount; ++i)
        failure[i] = rename(Source(i).c_str(), Target(i).c_str()) ? 0 : errno;
    int status = 0;
    ASSERT_EQ(waitpid(creator, &status, 0), creator);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const std::set<int> created = CreatedByCreator();
    for (int i = 0; i < m_fileCount; ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        const bool present = i % PRESENT_EVERY == 0;
        const bool raced = created.count(i) != 0;
        EXPECT_FALSE(present && raced) << "the creator made a file whose name was taken";
        const std::string source = "source " + std::to_string(i);
        if (failure[i] == 0) {
            // Renamed: the name was free, so neither the present file nor the creator's is lost.
            EXPECT_FALSE(present || raced) << "a file was replaced";
            EXPECT_FALSE(Exists(Source(i)));
            EXPECT_EQ(ReadBytes(Target(i)), source);
            continue;
        }
        EXPECT_EQ(failure[i], EEXIST);
        EXPECT_TRUE(present || raced) << "a rename failed although its target was free";
        EXPECT_EQ(ReadBytes(Source(i)), source);
        EXPECT_EQ(ReadBytes(Target(i)), (present ? "present " : "creator ") + std::to_string(i));
    }
    ::testing::Test::RecordProperty("CreatorWon", static_cast<int>(created.size()));
}

// In one local folder.
class RenameRaceTest : public ::testing::TestWithParam<RenameWay> {
protected:
    ScratchFolder m_scratch;
};

TEST_P(RenameRaceTest, NoFileIsReplacedAndEveryFailureHadItsTargetTaken) {
    ASSERT_FALSE(m_scratch.Path().empty());
    const RenameRace race(m_scratch.Path(), LOCAL_FILE_COUNT, LOCAL_FILE_COUNT);
    race.Prepare();
    race.Run(GetParam().rename);
}

INSTANTIATE_TEST_SUITE_P(Ways, RenameRaceTest, ::testing::ValuesIn(RenameWays()),
                         [](const auto& info) { return std::string(info.param.name); });

// On each file system of the image table.
class RenameRaceOnFileSystemTest : public ::testing::TestWithParam<FileSystemRenameWay> {
protected:
    ScratchFolder m_scratch;
};

TEST_P(RenameRaceOnFileSystemTest, NoFileIsReplacedAndEveryFailureHadItsTargetTaken) {
    ASSERT_FALSE(m_scratch.Path().empty());
    FileSystemImage image(GetParam().kind, m_scratch.Path());
    if (!image.Error().empty())
        GTEST_SKIP() << image.Error();
    const RenameRace race(image.Folder(), IMAGE_FILE_COUNT, GetParam().kind.mostFilesInFolder);
    race.Prepare();
    race.Run(GetParam().way.rename);
    EXPECT_EQ(image.Remount(), "");
}

INSTANTIATE_TEST_SUITE_P(FileSystems, RenameRaceOnFileSystemTest,
                         ::testing::ValuesIn(FileSystemRenameWays()), [](const auto& info) {
                             return std::string(info.param.kind.name) + info.param.way.name;
                         });

} // namespace
