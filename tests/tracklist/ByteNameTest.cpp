// File and folder names that are not UTF-8 (an old disk's Latin-1, any byte the file system
// allows): chosen in the open-file dialog, read, written and renamed by their exact bytes, and
// shown the one readable way, with replacement characters.
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ByteNameCase {
    const char* name;
    std::string folder; // inside the test's folder
    std::string file;
    std::string shown; // folder and file as the window shows them
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ByteNameCase& c, std::ostream* out) {
    *out << c.name;
}

class ByteNameTest : public TrackListTest, public ::testing::WithParamInterface<ByteNameCase> {};

TEST_P(ByteNameTest, ChosenReadWrittenAndRenamedByItsBytes) {
    const ByteNameCase& row = GetParam();
    const std::string folder = m_scratch.CreateFolder(row.folder);
    const std::string name = row.folder + "/" + row.file;
    const CString path = MakeTaggedFile(name.c_str(), "Old");
    ASSERT_TRUE(Exists(path.Bytes()));

    UiDriver::ModalScript script;
    script.SelectAllFiles(folder.c_str());
    UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
    ASSERT_EQ(Paths(), std::vector<std::string>{path.Bytes()});
    EXPECT_EQ(Cell(0, COL_TITLE), "Old");

    ClickRow(0);
    EXPECT_EQ(FieldText(IDC_PATH).Bytes(), m_folder + "/" + row.shown);
    TypeInto(IDC_TITLE, "New");
    PressAnsweringOk(IDC_WRITE_ALL, 0);
    TagTexts written;
    ASSERT_TRUE(ReadTag(path, written));
    EXPECT_EQ(written.title, "New");

    TypeInto(IDC_NAME_PATTERN, "%t.mp3");
    PressAnswering(IDC_RENAME_ALL, {IDYES, IDOK});
    EXPECT_FALSE(Exists(path.Bytes()));
    EXPECT_TRUE(Exists(folder + "/New.mp3"));
    EXPECT_EQ(Paths(), std::vector<std::string>{folder + "/New.mp3"});
}

// U+FFFD, as the window shows a byte that begins no UTF-8 character.
#define REPLACEMENT "\xEF\xBF\xBD"

const ByteNameCase kCases[] = {
    {"Latin1E9", "caf\xE9", "caf\xE9.mp3", "caf" REPLACEMENT "/caf" REPLACEMENT ".mp3"},
    {"ByteFF", "\xFF", "\xFF.mp3", REPLACEMENT "/" REPLACEMENT ".mp3"},
    {"LoneContinuationByte", "a\x80z", "a\x80z.mp3", "a" REPLACEMENT "z/a" REPLACEMENT "z.mp3"},
};

INSTANTIATE_TEST_SUITE_P(, ByteNameTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
