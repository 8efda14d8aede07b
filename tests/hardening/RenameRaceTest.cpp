// Renames racing another process: while 10,000 files are renamed one after the other with the
// rename that never replaces (and its link-then-unlink fallback), a second process creates files
// under the same target names. No file may be replaced, and every failed rename must be one whose
// target existed.

#include "rename/NoReplaceRename.h"
#include "tests/common/ScratchFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int FILE_COUNT = 10000;
constexpr int PRESENT_EVERY = 10; // every tenth target exists before the run

// The rename and the fallback it takes on file systems without the no-replace flag.
struct RenameWay {
    const char* name;
    bool (*rename)(const char* oldPath, const char* newPath);
};

void PrintTo(const RenameWay& way, std::ostream* out) {
    *out << way.name;
}

const RenameWay RENAME_WAYS[] = {
    {"NoReplaceRename", NoReplaceRename},
    {"LinkThenUnlink", LinkThenUnlinkRename},
};

class RenameRaceTest : public ::testing::TestWithParam<RenameWay> {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_scratch.Path().empty());
        ASSERT_EQ(mkdir(m_scratch.PathOf("files").c_str(), 0755), 0);
        for (int i = 0; i < FILE_COUNT; ++i) {
            ASSERT_TRUE(WriteBytes(Source(i), "source " + std::to_string(i)));
            if (i % PRESENT_EVERY == 0) {
                ASSERT_TRUE(WriteBytes(Target(i), "present " + std::to_string(i)));
            }
        }
    }

    std::string Source(int i) const { return m_scratch.PathOf("files/s" + std::to_string(i)); }
    std::string Target(int i) const { return m_scratch.PathOf("files/t" + std::to_string(i)); }

    // Starts the process that creates the targets from the last to the first, each only if the
    // name is free, and logs the number of every file it created. It begins when `go` is written.
    pid_t StartCreator(int& go) const {
        int start[2];
        if (pipe(start) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            char signal = 0;
            if (read(start[0], &signal, 1) != 1)
                _exit(2);
            const int log = open(m_scratch.PathOf("created").c_str(),
                                 O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            for (int i = FILE_COUNT - 1; i >= 0; --i)
                CreateIfFree(i, log);
            _exit(close(log) == 0 ? 0 : 3);
        }
        close(start[0]);
        go = start[1];
        return child;
    }

    void CreateIfFree(int i, int log) const {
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

    std::set<int> CreatedByCreator() const {
        const std::string log = ReadBytes(m_scratch.PathOf("created"));
        std::set<int> created;
        for (std::size_t at = 0; at + sizeof(int) <= log.size(); at += sizeof(int)) {
            int i = 0;
            log.copy(reinterpret_cast<char*>(&i), sizeof i, at);
            created.insert(i);
        }
        return created;
    }

    ScratchFolder m_scratch;
};

TEST_P(RenameRaceTest, NoFileIsReplacedAndEveryFailureHadItsTargetTaken) {
    int go = -1;
    const pid_t creator = StartCreator(go);
    ASSERT_GT(creator, 0);
    std::vector<int> failure(FILE_COUNT, 0); // errno of a failed rename, 0 for success
    ASSERT_EQ(write(go, "g", 1), 1);
    close(go);
    for (int i = 0; i < FILE_COUNT; ++i)
        failure[i] = GetParam().rename(Source(i).c_str(), Target(i).c_str()) ? 0 : errno;
    int status = 0;
    ASSERT_EQ(waitpid(creator, &status, 0), creator);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const std::set<int> created = CreatedByCreator();
    int collisions = 0;
    for (int i = 0; i < FILE_COUNT; ++i) {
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
        ++collisions;
        EXPECT_EQ(failure[i], EEXIST);
        EXPECT_TRUE(present || raced) << "a rename failed although its target was free";
        EXPECT_EQ(ReadBytes(Source(i)), source);
        EXPECT_EQ(ReadBytes(Target(i)), (present ? "present " : "creator ") + std::to_string(i));
    }
    RecordProperty("Collisions", collisions);
    RecordProperty("CreatorWon", static_cast<int>(created.size()));
}

INSTANTIATE_TEST_SUITE_P(Ways, RenameRaceTest, ::testing::ValuesIn(RENAME_WAYS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
