#include "platform/FileDialog.h"
#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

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

TEST_F(FileDialogTest, ReportsEveryChosenFileInOrder) {
    const std::vector<CString> paths = {MakeFile("b.mp3"), MakeFile("a name.mp3"),
                                        MakeFile("\xc3\xbc.mp3")};
    UiDriver::ModalScript script;
    script.PickFiles(paths);
    CFileDialog dialog(true, "Select the files:", nullptr, OFN_ALLOWMULTISELECT, kFilter,
                       m_dlg.get());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Chosen(dialog), paths);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].kind, UiDriver::SeenModal::Kind::FileDialog);
    EXPECT_EQ(script.Seen()[0].caption, "Select the files:");
    EXPECT_EQ(script.Unexpected(), 0);
}

// Far more than 260 characters of names: every file still comes back.
TEST_F(FileDialogTest, ManyFilesAreAllReported) {
    std::vector<CString> paths;
    for (int i = 0; i < 60; ++i)
        paths.push_back(MakeFile("a rather long file name number " + std::to_string(i) + ".mp3"));
    UiDriver::ModalScript script;
    script.PickFiles(paths);
    CFileDialog dialog(true, "Select the files:", nullptr, OFN_ALLOWMULTISELECT, kFilter,
                       m_dlg.get());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Chosen(dialog), paths);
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

TEST_F(FileDialogTest, SingleChoiceWithoutMultiSelect) {
    const CString path = MakeFile("only.mp3");
    UiDriver::ModalScript script;
    script.PickFiles({path});
    CFileDialog dialog(true, "Pick one", nullptr, 0, kFilter, m_dlg.get());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Chosen(dialog), std::vector<CString>{path});
}

} // namespace
