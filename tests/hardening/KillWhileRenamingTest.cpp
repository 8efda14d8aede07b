// A process killed while it renames: on each file system, a child renames every file to a new
// name and is killed with SIGKILL at a random moment, round after round. After every round each
// file must be found whole under exactly one of its two names, or, for the one file the kill
// caught between two steps, with the leftover documented for the way it was renamed: a second
// name of the same file (link, then unlink) or an empty reservation beside it. No file is lost,
// none is under another file's name, and nothing else appears in the folder.
//
// BRISKTUNE_KILL_FILES sets the number of files (default 100; 1000 for a long run by hand).

#include "rename/NoReplaceRename.h"
#include "tests/common/ChildProcess.h"
#include "tests/common/ScratchFolder.h"
#include "tests/hardening/FileSystemImage.h"
#include "tests/hardening/RenameWays.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ROUNDS = 20;
constexpr int DEFAULT_FILE_COUNT = 100;

using Clock = std::chrono::steady_clock;

// Where a file was found after a round.
enum class Found { UnderOldName, UnderNewName, SecondName, EmptyReservation, Lost };

// What a kill between two steps of one rename may leave: none where the file system renames in
// one step without replacing; else that of the fallback taken, hard links before a reservation.
Found DocumentedLeftover(const FileSystemRenameWay& c) {
    if (c.way.rename == LinkThenUnlinkRename)
        return Found::SecondName;
    if (c.way.rename == RenameOverReservation)
        return Found::EmptyReservation;
    if (c.kind.noReplaceFlag)
        return Found::UnderOldName; // nothing beyond the two names
    return c.kind.hardLinks ? Found::SecondName : Found::EmptyReservation;
}

int FileCount() {
    const char* const count = std::getenv("BRISKTUNE_KILL_FILES");
    return count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : DEFAULT_FILE_COUNT;
}

std::string Contents(int i) {
    return "source " + std::to_string(i);
}

class KillWhileRenamingTest : public ::testing::TestWithParam<FileSystemRenameWay> {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_scratch.Path().empty());
        m_image = std::make_unique<FileSystemImage>(GetParam().kind, m_scratch.Path());
        if (!m_image->Error().empty())
            GTEST_SKIP() << m_image->Error();
        for (int i = 0; i < m_count; ++i) {
            if (i % GetParam().kind.mostFilesInFolder == 0) {
                ASSERT_EQ(mkdir(FolderOf(i).c_str(), 0755), 0);
            }
            ASSERT_TRUE(WriteBytes(OldPath(i), Contents(i)));
        }
    }

    // fusefat slows down with the cube of a folder's size, so the files spread over folders.
    std::string FolderOf(int i) const {
        return m_image->Folder() + "/f" + std::to_string(i / GetParam().kind.mostFilesInFolder);
    }
    std::string OldPath(int i) const { return FolderOf(i) + "/s" + std::to_string(i); }
    std::string NewPath(int i) const { return FolderOf(i) + "/t" + std::to_string(i); }

    // Starts a child that renames every file in order, and gives its process id once the child
    // has begun its loop.
    pid_t StartRenamer() const {
        return StartChild([&] {
            for (int i = 0; i < m_count; ++i)
                GetParam().way.rename(OldPath(i).c_str(), NewPath(i).c_str());
        });
    }

    // Every path that the folders list.
    std::set<std::string> Listed() const {
        std::set<std::string> listed;
        for (int i = 0; i < m_count; i += GetParam().kind.mostFilesInFolder) {
            for (const std::string& name : SortedEntries(FolderOf(i)))
                listed.insert(FolderOf(i) + "/" + name);
        }
        return listed;
    }

    Found Find(int i, const std::set<std::string>& listed) const {
        const bool underOld = listed.count(OldPath(i)) != 0;
        const bool underNew = listed.count(NewPath(i)) != 0;
        const bool oldWhole = underOld && ReadBytes(OldPath(i)) == Contents(i);
        if (underOld != underNew)
            return (underOld ? oldWhole : ReadBytes(NewPath(i)) == Contents(i))
                       ? (underOld ? Found::UnderOldName : Found::UnderNewName)
                       : Found::Lost;
        struct stat oldStatus {};
        struct stat newStatus {};
        if (!oldWhole || lstat(OldPath(i).c_str(), &oldStatus) != 0 ||
            lstat(NewPath(i).c_str(), &newStatus) != 0)
            return Found::Lost;
        if (oldStatus.st_ino == newStatus.st_ino && oldStatus.st_dev == newStatus.st_dev)
            return Found::SecondName;
        return S_ISREG(newStatus.st_mode) && newStatus.st_size == 0 ? Found::EmptyReservation
                                                                    : Found::Lost;
    }

    // Checks where every file is, counts each finding, and puts every file back under its old
    // name with any leftover removed.
    std::map<Found, int> CheckAndPutBack() {
        const std::set<std::string> listed = Listed();
        std::map<Found, int> found;
        std::size_t names = 0;
        for (int i = 0; i < m_count; ++i) {
            SCOPED_TRACE(OldPath(i));
            const Found where = Find(i, listed);
            ++found[where];
            names += where == Found::UnderOldName || where == Found::UnderNewName ? 1 : 2;
            if (where == Found::UnderNewName) {
                EXPECT_TRUE(NoReplaceRename(NewPath(i).c_str(), OldPath(i).c_str()));
            }
            if (where == Found::SecondName || where == Found::EmptyReservation) {
                EXPECT_EQ(unlink(NewPath(i).c_str()), 0);
            }
        }
        EXPECT_EQ(listed.size(), names) << "the folders hold names beyond the files' own";
        return found;
    }

    ScratchFolder m_scratch;
    std::unique_ptr<FileSystemImage> m_image; // unmounted before the scratch folder goes
    const int m_count = FileCount();
};

TEST_P(KillWhileRenamingTest, EveryFileUnderOneNameOrWithDocumentedLeftover) {
    // An uninterrupted pass gives the time that one pass of the renamer takes here.
    const Clock::time_point start = Clock::now();
    const pid_t calibration = StartRenamer();
    ASSERT_GT(calibration, 0);
    int status = 0;
    ASSERT_EQ(waitpid(calibration, &status, 0), calibration);
    const auto pass = Clock::now() - start;
    ASSERT_EQ(CheckAndPutBack()[Found::UnderNewName], m_count);

    const Found documented = DocumentedLeftover(GetParam());
    // A new seed each run, so that runs add up to more moments; named should a round fail.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> moment(0, pass.count());
    int leftovers = 0;
    int killedMidway = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t renamer = StartRenamer();
        ASSERT_GT(renamer, 0);
        std::this_thread::sleep_for(Clock::duration(moment(random)));
        kill(renamer, SIGKILL);
        ASSERT_EQ(waitpid(renamer, &status, 0), renamer);
        std::map<Found, int> found = CheckAndPutBack();
        EXPECT_EQ(found[Found::Lost], 0) << "a file was lost or found in pieces";
        const int roundLeftovers = found[Found::SecondName] + found[Found::EmptyReservation];
        EXPECT_LE(roundLeftovers, documented == Found::UnderOldName ? 0 : 1);
        EXPECT_EQ(roundLeftovers,
                  found[documented == Found::UnderOldName ? Found::Lost : documented])
            << "a leftover of another kind than documented";
        leftovers += roundLeftovers;
        killedMidway += found[Found::UnderNewName] > 0 && found[Found::UnderOldName] > 0;
    }
    std::cout << "[ FIGURES  ] " << GetParam().kind.name << " " << GetParam().way.name << ": "
              << m_count << " files, pass "
              << std::chrono::duration_cast<std::chrono::milliseconds>(pass).count()
              << " ms; leftovers in " << leftovers << " of " << ROUNDS << " rounds ("
              << killedMidway << " killed midway)\n";
    RecordProperty("Leftovers", leftovers);
    RecordProperty("RoundsKilledMidway", killedMidway);
    EXPECT_EQ(m_image->Remount(), "");
}

INSTANTIATE_TEST_SUITE_P(FileSystems, KillWhileRenamingTest,
                         ::testing::ValuesIn(FileSystemRenameWays()), [](const auto& info) {
                             return std::string(info.param.kind.name) + info.param.way.name;
                         });

} // namespace
