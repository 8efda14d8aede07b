// Files that change between being added to the list and "Write all tags to all files": replaced by
// a folder, a named pipe or a dangling symbolic link, or cut down to 10 bytes. The changed row is
// reported and left as it is, no press blocks, and nothing else changes.

#include "tests/hardening/HardeningWindowFixture.h"
#include "tests/hardening/TrailerImage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class Change { Folder, NamedPipe, DanglingLink, ShortenedTo10Bytes };

struct ChangedFileCase {
    const char* name;
    Change change;
};

void PrintTo(const ChangedFileCase& c, std::ostream* out) {
    *out << c.name;
}

const ChangedFileCase CHANGED_FILE_CASES[] = {
    {"Folder", Change::Folder},
    {"NamedPipe", Change::NamedPipe},
    {"DanglingLink", Change::DanglingLink},
    {"ShortenedTo10Bytes", Change::ShortenedTo10Bytes},
};

const std::string NEW_TITLE = "Fresh";

class ChangedFileTest : public HardeningWindowTest,
                        public ::testing::WithParamInterface<ChangedFileCase> {
protected:
    bool ChangeFile(const std::string& path) const {
        switch (GetParam().change) {
        case Change::Folder:
            return fs::remove(path) && fs::create_directory(path);
        case Change::NamedPipe:
            return fs::remove(path) && mkfifo(path.c_str(), 0644) == 0;
        case Change::DanglingLink:
            return fs::remove(path) && symlink(Missing().c_str(), path.c_str()) == 0;
        case Change::ShortenedTo10Bytes:
            return truncate(path.c_str(), 10) == 0;
        }
        return false;
    }

    // What the changed path must be afterwards.
    void ExpectChangedAsLeft(const std::string& path, const std::string& before) const {
        switch (GetParam().change) {
        case Change::Folder:
            EXPECT_TRUE(fs::is_directory(path) && fs::is_empty(path));
            break;
        case Change::NamedPipe:
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));
            break;
        case Change::DanglingLink:
            EXPECT_TRUE(fs::is_symlink(path));
            break;
        case Change::ShortenedTo10Bytes:
            EXPECT_EQ(ReadBytes(path.c_str()), before.substr(0, 10));
            break;
        }
    }

    std::string Missing() const { return m_folder + "/gone.mp3"; }
};

TEST_P(ChangedFileTest, WriteAllReportsOnlyTheChangedRowAndChangesNothingElse) {
    const std::string tagged = Audio(500, 1) + TrailerOf(TagTitled("A"));
    const std::string changed = Audio(500, 2) + TrailerOf(TagTitled("B"));
    const std::string untagged = Audio(500, 3);
    const std::vector<CString> paths = {WriteMp3("a.mp3", tagged), WriteMp3("b.mp3", changed),
                                        WriteMp3("c.mp3", untagged)};
    AddFiles(paths);
    ASSERT_TRUE(ChangeFile(paths[1].Bytes()));
    // A new title for every row, so that each written file shows it was written.
    UiDriver::TypeText(Dlg(), IDC_TITLE, NEW_TITLE.c_str());
    EXPECT_TRUE(Press(IDC_ALL_TITLE, {}).empty());

    const std::vector<UiDriver::SeenModal> seen = Press(IDC_WRITE_ALL, {IDOK});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Couldn't write file!");
    EXPECT_EQ(seen[0].caption, "hardening_tests");

    EXPECT_EQ(ReadBytes(paths[0]), AfterWriting(tagged, TagTitled(NEW_TITLE)));
    EXPECT_EQ(ReadBytes(paths[2]), AfterWriting(untagged, TagWithTitleOnly(NEW_TITLE)));
    ExpectChangedAsLeft(paths[1].Bytes(), changed);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{paths[0].Bytes(), paths[1].Bytes(), paths[2].Bytes()}));
    EXPECT_FALSE(fs::exists(Missing())) << "writing created the target of the link";
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedFileTest, ::testing::ValuesIn(CHANGED_FILE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
