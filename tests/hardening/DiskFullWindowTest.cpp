// "Write all tags to all files" on a full disk, through the real window: each file that has no
// room for its trailer is reported with its own message and stays as it was, the others take their
// new trailer, and the command ends as usual.

#include "tests/hardening/HardeningWindowFixture.h"
#include "tests/hardening/ScopedMount.h"
#include "tests/hardening/TrailerImage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr long long DISK_SIZE = 1 << 20;
constexpr std::size_t PAGE = 4096;

struct DiskFile {
    const char* name;
    std::size_t audio;
    bool hasTrailer;
    bool fits; // the new trailer needs no new page
};

// In list order, which is the order of the paths.
const DiskFile DISK_FILES[] = {
    {"a.mp3", PAGE + 64, false, true},
    {"b.mp3", 2 * PAGE - 64, false, false},
    {"c.mp3", 2 * PAGE - 64, true, true},
    {"d.mp3", 3 * PAGE, false, false},
};

class DiskFullWindowTest : public HardeningWindowTest {
protected:
    // The mount goes before the fixture removes its folder.
    void TearDown() override {
        m_mounts.clear();
        HardeningWindowTest::TearDown();
    }

    std::vector<ScopedMount> m_mounts;
};

TEST_F(DiskFullWindowTest, EveryFileThatFindsNoRoomIsReportedAndKeptAsItWas) {
    const std::string disk = m_folder + "/disk";
    ASSERT_EQ(mkdir(disk.c_str(), 0755), 0);
    m_mounts.push_back(ScopedMount::Tmpfs(disk, DISK_SIZE));
    if (!m_mounts.back().IsMounted())
        GTEST_SKIP() << m_mounts.back().Error();

    std::vector<CString> paths;
    std::vector<std::string> before;
    std::vector<int> answers;
    for (const DiskFile& file : DISK_FILES) {
        const std::string audio = Audio(file.audio, static_cast<unsigned>(paths.size()));
        before.push_back(file.hasTrailer ? audio + TrailerOf(TagTitled("Old")) : audio);
        paths.push_back(WriteMp3((std::string("disk/") + file.name).c_str(), before.back()));
        if (!file.fits)
            answers.push_back(IDOK);
    }
    AddFiles(paths);
    ASSERT_TRUE(FillFileSystem(disk + "/filler"));
    ASSERT_EQ(FreeBytes(disk), 0u);

    UiDriver::TypeText(Dlg(), IDC_TITLE, "New");
    Press(IDC_ALL_TITLE, {});
    const std::vector<UiDriver::SeenModal> seen = Press(IDC_WRITE_ALL, answers);

    ASSERT_EQ(seen.size(), answers.size());
    for (const UiDriver::SeenModal& box : seen)
        EXPECT_EQ(box.text, "Couldn't write file!");
    EXPECT_EQ(FieldText(IDC_STATUS).Bytes(),
              "Writing all files...done: " + std::to_string(seen.size()) + " failed");
    for (std::size_t i = 0; i < std::size(DISK_FILES); ++i) {
        SCOPED_TRACE(DISK_FILES[i].name);
        // A file without a tag gets one with only the title, the others keep their other fields.
        const CId3Tag written =
            DISK_FILES[i].hasTrailer ? TagTitled("New") : TagWithTitleOnly("New");
        EXPECT_EQ(ReadBytes(paths[i]),
                  DISK_FILES[i].fits ? AfterWriting(before[i], written) : before[i]);
    }
}

} // namespace
