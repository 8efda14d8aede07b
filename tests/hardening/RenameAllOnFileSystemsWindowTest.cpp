// "&Rename all files" through the real main window on each file system of the image table: files
// added through the open-file dialog, renamed from their titles, one of them only in letter case.
// Every file must be renamed, the list must show the new paths, and a fresh mount must show the
// new names with every byte in place.

#include "tests/common/ScratchFolder.h"
#include "tests/hardening/FileSystemImage.h"
#include "tests/hardening/HardeningWindowFixture.h"
#include "tests/hardening/TrailerImage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

struct TitledFile {
    const char* oldName;
    const char* title;
};

// The first changes only in letter case.
const TitledFile FILES[] = {{"first.mp3", "First"}, {"b.mp3", "Second"}, {"c.mp3", "Third"}};

class RenameAllOnFileSystemTest : public HardeningWindowTest,
                                  public ::testing::WithParamInterface<FileSystemKind> {
protected:
    // The image goes before the fixture removes its folder.
    void TearDown() override {
        m_image.reset();
        HardeningWindowTest::TearDown();
    }

    std::unique_ptr<FileSystemImage> m_image;
};

TEST_P(RenameAllOnFileSystemTest, RenamesEveryFileFromItsTitle) {
    m_image = std::make_unique<FileSystemImage>(GetParam(), m_folder);
    if (!m_image->Error().empty())
        GTEST_SKIP() << m_image->Error();
    const std::string music = m_image->Folder() + "/music";
    ASSERT_EQ(mkdir(music.c_str(), 0755), 0);
    const std::string relative = music.substr(m_folder.size() + 1) + "/";
    std::vector<CString> paths;
    for (const TitledFile& file : FILES)
        paths.push_back(WriteMp3((relative + file.oldName).c_str(), Audio(5000, 1),
                                 TrailerOf(TagTitled(file.title))));
    AddFiles(paths);
    TypeInto(IDC_NAME_PATTERN, "%t.mp3");

    const std::vector<UiDriver::SeenModal> seen = Press(IDC_RENAME_ALL, {IDYES, IDOK});

    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen.back().text.Bytes(), "All files were renamed.");
    std::vector<std::string> expected;
    for (const TitledFile& file : FILES)
        expected.push_back(std::string(file.title) + ".mp3");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> expectedPaths;
    for (const std::string& name : expected)
        expectedPaths.push_back(music + "/" + name);
    EXPECT_EQ(Paths(), expectedPaths);
    ASSERT_EQ(m_image->Remount(), "");
    EXPECT_EQ(SortedEntries(music), expected);
    for (const TitledFile& file : FILES) {
        SCOPED_TRACE(file.title);
        EXPECT_TRUE(::ReadBytes(music + "/" + file.title + ".mp3") ==
                    Audio(5000, 1) + TrailerOf(TagTitled(file.title)));
    }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, RenameAllOnFileSystemTest,
                         ::testing::ValuesIn(ImageFileSystemKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
