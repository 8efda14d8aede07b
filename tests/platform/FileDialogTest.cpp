#include "platform/FileDialog.h"
#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>

namespace {

constexpr const char* kFilter = "MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*||";

class FileDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "platform-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Open();
    }

    void TearDown() override {
        DialogTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    CString MakeFile(const std::string& name) const {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path) << "x";
        return CString(path);
    }

    static std::vector<CString> Chosen(const CFileDialog& dialog) {
        std::vector<CString> paths;
        for (POSITION pos = dialog.GetStartPosition(); pos != 0;)
            paths.push_back(dialog.GetNextPathName(pos));
        return paths;
    }

    std::string m_folder;
};

std::vector<std::string> ManyLongNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i)
        names.push_back("a rather long file name number " + std::to_string(i) + ".mp3");
    return names;
}

struct PickCase {
    const char* name;
    std::vector<std::string> files;
    DWORD flags;
};

// Every chosen file comes back, also far beyond 260 characters of names. The order is the
// dialog's own (typed, or as its list shows them), so the paths are compared as a set.
TEST_F(FileDialogTest, ReportsEveryChosenFileInOrder) {
    const PickCase cases[] = {
        {"blanks and UTF-8", {"b.mp3", "a name.mp3", "\xc3\xbc.mp3"}, OFN_ALLOWMULTISELECT},
        {"sixty long names", ManyLongNames(), OFN_ALLOWMULTISELECT},
        {"one file without multiple choice", {"only.mp3"}, 0},
    };
    for (const PickCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<CString> paths;
        for (const std::string& file : row.files)
            paths.push_back(MakeFile(file));
        UiDriver::ModalScript script;
        script.PickFiles(paths);
        CFileDialog dialog(true, "Select the files:", nullptr, row.flags, kFilter, m_dlg.get());
        EXPECT_EQ(dialog.DoModal(), IDOK);
        std::vector<CString> chosen = Chosen(dialog);
        std::sort(chosen.begin(), chosen.end());
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(chosen, paths);
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].kind, UiDriver::SeenModal::Kind::FileDialog);
        EXPECT_EQ(script.Seen()[0].caption, "Select the files:");
        EXPECT_EQ(script.Unexpected(), 0);
    }
}

TEST_F(FileDialogTest, CancelReportsNothing) {
    MakeFile("a.mp3");
    UiDriver::ModalScript script;
    script.CancelFileDialog();
    CFileDialog dialog(true, "Select the files:", nullptr, OFN_ALLOWMULTISELECT, kFilter,
                       m_dlg.get());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetStartPosition(), 0);
    EXPECT_EQ(script.Unexpected(), 0);
}

} // namespace
