// Tags written where the system refuses every change: a read-only mount, an immutable file and an
// append-only file. Writing gives false and leaves every byte as it was; reading still works.

#include "tests/common/ChildProcess.h"
#include "tests/common/InodeFlags.h"
#include "tests/common/ScratchFolder.h"
#include "tests/hardening/ScopedMount.h"
#include "tests/hardening/TrailerImage.h"

#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sys/stat.h>

namespace {

enum class Refusal { ReadOnlyMount, Immutable, AppendOnly };

struct UnwritableCase {
    const char* name;
    Refusal refusal;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) {
    *out << c.name;
}

const UnwritableCase UNWRITABLE_CASES[] = {
    {"ReadOnlyBindMount", Refusal::ReadOnlyMount},
    {"ImmutableFile", Refusal::Immutable},
    {"AppendOnlyFile", Refusal::AppendOnly},
};

class UnwritablePlaceTest : public ::testing::TestWithParam<UnwritableCase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_scratch.Path().empty());
        ASSERT_EQ(mkdir(Source().c_str(), 0755), 0);
        ASSERT_EQ(mkdir(Target().c_str(), 0755), 0);
    }

    // Files are created in Source() and written through Target(): for a read-only mount the two
    // are the same folder, else Target() is the root of an ext2 image (tmpfs may lack inode flags).
    std::string Source() const { return m_scratch.PathOf("source"); }
    std::string Target() const { return m_scratch.PathOf("target"); }
    std::string CreationFolder(Refusal refusal) const {
        return refusal == Refusal::ReadOnlyMount ? Source() : Target();
    }

    // Mounts the ext2 image where one is needed. The reason when the system refuses, else "".
    std::string Prepare(Refusal refusal) {
        if (refusal == Refusal::ReadOnlyMount)
            return {};
        m_mounts.push_back(ScopedMount::Ext2Image(m_scratch.PathOf("disk.img"), Target(), 4096));
        return m_mounts.back().Error();
    }

    // Turns the files in the folder unwritable. The reason when the system refuses, else "".
    std::string Refuse(Refusal refusal, const std::vector<std::string>& names) {
        if (refusal == Refusal::ReadOnlyMount) {
            m_mounts.push_back(ScopedMount::ReadOnlyBind(Source(), Target()));
            return m_mounts.back().Error();
        }
        const int flag = refusal == Refusal::Immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL;
        for (const std::string& name : names) {
            if (!ChangeInodeFlags(Target() + "/" + name, flag, 0))
                return "the file system has no immutable or append-only flag";
        }
        return {};
    }

    ScratchFolder m_scratch;
    std::vector<ScopedMount> m_mounts;
};

TEST_P(UnwritablePlaceTest, WriteGivesFalseAndChangesNoByte) {
    const UnwritableCase& c = GetParam();
    if (const std::string reason = Prepare(c.refusal); !reason.empty())
        GTEST_SKIP() << reason;

    const std::vector<std::string> names = {"tagged.mp3", "untagged.mp3"};
    const std::vector<std::string> before = {Audio(3000, 1) + TrailerOf(TagTitled("Old title")),
                                             Audio(3000, 2)};
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_TRUE(WriteBytes(CreationFolder(c.refusal) + "/" + names[i], before[i]));
    if (const std::string reason = Refuse(c.refusal, names); !reason.empty())
        GTEST_SKIP() << reason;

    const CId3Tag tag = TagTitled("New title");
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string path = Target() + "/" + names[i];
        EXPECT_EQ(RunInChild([&] { return tag.WriteToFile(path.c_str()) ? 1 : 0; }), 0);
        EXPECT_EQ(ReadBytes(path), before[i]);
    }
    CId3Tag read;
    EXPECT_TRUE(read.ReadFromFile((Target() + "/tagged.mp3").c_str()));
    EXPECT_EQ(std::string(read.m_title), "Old title");
}

INSTANTIATE_TEST_SUITE_P(Refusals, UnwritablePlaceTest, ::testing::ValuesIn(UNWRITABLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
