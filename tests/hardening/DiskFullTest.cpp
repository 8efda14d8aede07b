// Writing tags on a full disk: a small tmpfs or ext2 file system filled to its last block, then
// trailers written into files whose last block has no room, 64 bytes or plenty of room left. Each
// file must end up either with its whole new trailer (and true reported) or exactly as it was (and
// false reported).

#include "tests/common/ChildProcess.h"
#include "tests/common/ScratchFolder.h"
#include "tests/hardening/ScopedMount.h"
#include "tests/hardening/TrailerImage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr long long DISK_SIZE = 1 << 20;
constexpr std::size_t PAGE = 4096;

struct FullDiskCase {
    const char* name;
    std::size_t audio;  // bytes before the trailer
    bool hasTrailer;    // the file ends with a trailer already
    bool expectWritten; // whether the new trailer fits without a new page
};

// Both file systems allocate whole 4 KiB blocks: an append fits only in the unused rest of the
// file's last block, an overwrite in place always fits.
const FullDiskCase FULL_DISK_CASES[] = {
    {"AppendWithNoRoom", 2 * PAGE, false, false},
    {"AppendWith64BytesOfRoom", 2 * PAGE - 64, false, false},
    {"AppendWithOneByteTooFew", 2 * PAGE - 127, false, false},
    {"AppendWithPlentyOfRoom", PAGE + 100, false, true},
    {"AppendWithExactRoom", 2 * PAGE - 128, false, true},
    {"OverwriteOnFullPage", 2 * PAGE - 128, true, true},
    {"OverwriteAcrossPages", 2 * PAGE - 64, true, true},
    {"OnePageWithNoRoom", PAGE, false, false},
};

enum class Disk { Tmpfs, Ext2 };

struct DiskKind {
    const char* name;
    Disk disk;
};

void PrintTo(const DiskKind& kind, std::ostream* out) {
    *out << kind.name;
}

const DiskKind DISK_KINDS[] = {{"Tmpfs", Disk::Tmpfs}, {"Ext2", Disk::Ext2}};

class DiskFullTest : public ::testing::TestWithParam<DiskKind> {
protected:
    ScopedMount Mount(const std::string& folder) const {
        if (GetParam().disk == Disk::Tmpfs)
            return ScopedMount::Tmpfs(folder, DISK_SIZE);
        return ScopedMount::Ext2Image(m_scratch.PathOf("disk.img"), folder, DISK_SIZE / 1024);
    }

    std::string Before(const FullDiskCase& c, unsigned seed) const {
        const std::string audio = Audio(c.audio, seed);
        return c.hasTrailer ? audio + TrailerOf(TagTitled("Old title")) : audio;
    }

    ScratchFolder m_scratch;
};

// Exit code of a child writing the tag: 1 for true, 0 for false.
int WriteInChild(const std::string& path, const CId3Tag& tag) {
    return RunInChild([&] { return tag.WriteToFile(path.c_str()) ? 1 : 0; });
}

TEST_P(DiskFullTest, EveryFileHasItsWholeNewTrailerOrStaysAsItWas) {
    ASSERT_FALSE(m_scratch.Path().empty());
    const std::string disk = m_scratch.PathOf("disk");
    ASSERT_EQ(mkdir(disk.c_str(), 0755), 0);
    const ScopedMount mount = Mount(disk);
    if (!mount.IsMounted())
        GTEST_SKIP() << mount.Error();

    std::vector<std::string> before;
    for (const FullDiskCase& c : FULL_DISK_CASES) {
        before.push_back(Before(c, static_cast<unsigned>(before.size())));
        ASSERT_TRUE(WriteBytes(disk + "/" + c.name + ".mp3", before.back()));
    }
    ASSERT_TRUE(FillFileSystem(disk + "/filler"));
    ASSERT_EQ(FreeBytes(disk), 0u);

    const CId3Tag tag = TagTitled("New title");
    for (std::size_t i = 0; i < std::size(FULL_DISK_CASES); ++i) {
        const FullDiskCase& c = FULL_DISK_CASES[i];
        SCOPED_TRACE(c.name);
        const std::string path = disk + "/" + c.name + ".mp3";
        const int result = WriteInChild(path, tag);
        ASSERT_TRUE(result == 0 || result == 1) << "the write hung or crashed: " << result;
        EXPECT_EQ(ReadBytes(path), result == 1 ? AfterWriting(before[i], tag) : before[i]);
        EXPECT_EQ(result == 1, c.expectWritten);
    }

    // Once there is room again, every file takes its trailer: a refused append left no piece.
    ASSERT_EQ(unlink((disk + "/filler").c_str()), 0);
    for (std::size_t i = 0; i < std::size(FULL_DISK_CASES); ++i) {
        SCOPED_TRACE(FULL_DISK_CASES[i].name);
        const std::string path = disk + "/" + FULL_DISK_CASES[i].name + ".mp3";
        EXPECT_EQ(WriteInChild(path, tag), 1);
        EXPECT_EQ(ReadBytes(path), AfterWriting(before[i], tag));
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskFullTest, ::testing::ValuesIn(DISK_KINDS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
