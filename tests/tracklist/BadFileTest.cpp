// Rows whose file went bad after it was added: reading gives empty values, writing reports the
// row, and nothing else of the list changes. None of them may block.
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"
#include "tests/common/InodeFlags.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class Damage { Vanished, Folder, ReadOnly, Unreadable, Pipe };

struct BadCase {
    const char* name;
    Damage damage;
    // Whether rereading still gives the old values, so that only the write fails.
    bool tagStillReads;
};

} // namespace

// Each case adds three good files, spoils the middle one behind the list's back, then rereads and
// writes all rows. The damage comes after adding, since the rows must first hold good values.
class BadFileCases : public TrackListTest, public ::testing::WithParamInterface<BadCase> {
protected:
    // Even root cannot delete or change an immutable file, so the flag comes off before the base
    // class tears down.
    void TearDown() override {
        if (m_immutable)
            ChangeInodeFlags(m_bad.Bytes(), 0, FS_IMMUTABLE_FL);
        TrackListTest::TearDown();
    }

    // Does the damage; false with a reason when this process cannot do it.
    bool Damage(std::string& reason) {
        switch (GetParam().damage) {
        case Damage::Vanished:
            // True only when there was a file to remove, so a wrong path skips the test instead of
            // passing it.
            return fs::remove(m_bad.Bytes());
        case Damage::Folder:
            return fs::remove(m_bad.Bytes()) && fs::create_directory(m_bad.Bytes());
        case Damage::Pipe:
            // Opening a pipe that has no other end normally blocks, so a plain open of this row
            // would hang the test.
            return fs::remove(m_bad.Bytes()) && mkfifo(m_bad, 0644) == 0;
        case Damage::ReadOnly:
            // Permission bits do not stop root; the immutable flag does.
            if (geteuid() != 0)
                return chmod(m_bad, 0444) == 0;
            // Remembered so that TearDown clears the flag only if it was set here.
            m_immutable = ChangeInodeFlags(m_bad.Bytes(), FS_IMMUTABLE_FL, 0);
            reason = "running as root on a file system without an immutable flag";
            return m_immutable;
        case Damage::Unreadable:
            // The reason is set even on success; the test uses it only when this returns false.
            reason = "root reads every file";
            return geteuid() != 0 && chmod(m_bad, 0) == 0;
        }
        return false;
    }

    CString m_bad;
    bool m_immutable = false;
};

TEST_P(BadFileCases, ReadsEmptyAndWritingReportsOnlyThatRow) {
    const CString a = MakeTaggedFile("a.mp3", "A");
    m_bad = MakeTaggedFile("bad.mp3", "Bad");
    const CString c = MakeTaggedFile("c.mp3", "C");
    AddFiles({a, m_bad, c});
    ClickRow(0);
    TypeInto(IDC_TRACK, "1");
    ClickRow(0);
    const auto before = Rows();
    // Taken before the damage, because a file with mode 0 cannot be read afterwards.
    const std::string badBefore = ReadBytes(m_bad);
    std::string reason;
    if (!Damage(reason))
        GTEST_SKIP() << reason;

    AddFiles({a}); // rereads every row
    auto expected = before;
    // The row stays with its path; its six texts are empty and the genre is that of a file without
    // a tag.
    if (!GetParam().tagStillReads)
        expected[1] = {m_bad.Bytes(), "", "", "", "", "", "", "(none)"};
    EXPECT_EQ(Rows(), expected);

    TypeInto(IDC_ALBUM, "Written");
    UiDriver::ClickControl(Dlg(), IDC_ALL_ALBUM);
    // Exactly one message: the good rows must not report anything.
    EXPECT_EQ(PressAnsweringOk(IDC_WRITE_ALL, 1), std::vector<CString>{"Couldn't write file!"});
    // One good file lies before the bad row and one after it, so a write that stopped at the
    // failure would be caught.
    for (const CString& path : {a, c}) {
        TagTexts tag;
        ASSERT_TRUE(ReadTag(path, tag));
        EXPECT_EQ(tag.album, "Written");
    }
    EXPECT_EQ(Dlg().m_fileList.GetItemCount(), 3);
    EXPECT_EQ(Cell(1, COL_PATH), m_bad);
    // The failed write must leave the damaged path as it was: no file recreated, nothing put into
    // the folder, the pipe not replaced.
    switch (GetParam().damage) {
    case Damage::Vanished:
        EXPECT_FALSE(fs::exists(fs::symlink_status(m_bad.Bytes())));
        break;
    case Damage::Folder:
        EXPECT_TRUE(fs::is_empty(m_bad.Bytes()));
        break;
    case Damage::Pipe:
        EXPECT_TRUE(fs::is_fifo(m_bad.Bytes()));
        break;
    case Damage::ReadOnly:
    case Damage::Unreadable:
        // Makes a file with mode 0 readable again for the comparison. On an immutable file the
        // call fails, but root can read that one anyway.
        chmod(m_bad, 0644);
        EXPECT_EQ(ReadBytes(m_bad), badBefore);
        break;
    }
}

const BadCase BAD_CASES[] = {
    {"Vanished", Damage::Vanished, false}, {"TurnedIntoFolder", Damage::Folder, false},
    {"ReadOnly", Damage::ReadOnly, true},  {"Unreadable", Damage::Unreadable, false},
    {"NamedPipe", Damage::Pipe, false},
};
INSTANTIATE_TEST_SUITE_P(, BadFileCases, ::testing::ValuesIn(BAD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });
