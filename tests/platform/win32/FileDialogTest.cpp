// The open-file dialog on Windows, answered as a user would: typed names, several at once,
// confirmed or cancelled.
#include "platform/FileDialog.h"
#include "platform/win32/sys/testing/ModalAnswer.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* FILTER = "MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*||";

class Win32FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.Path().empty());
        for (const char* name : {"a.mp3", "b.mp3", "Caf\xC3\xA9 \xE2\x99\xAB.mp3"})
            m_folder.CreateFile(name, "audio");
    }

    // Opens the dialog in the scratch folder, answered with `typed`; the chosen paths.
    std::vector<std::string> Choose(const std::string& typed, bool confirm, int expectedResult) {
        CFileDialog dialog(true, "Select the files:", nullptr, OFN_ALLOWMULTISELECT, FILTER);
        dialog.m_ofn.lpstrInitialDir = m_folder.Path().c_str();
        ModalAnswer answer = ModalAnswer::OpenFiles(typed, confirm);
        EXPECT_EQ(dialog.DoModal(), expectedResult);
        EXPECT_EQ(answer.Caption(), "Select the files:");
        std::vector<std::string> paths;
        for (POSITION at = dialog.GetStartPosition(); at != 0;)
            paths.push_back(dialog.GetNextPathName(at).Bytes());
        if (confirm) {
            EXPECT_EQ(dialog.GetFolderPath().Bytes(), Backslashed(m_folder.Path()));
        }
        return paths;
    }

    // The folder as the dialog reports paths: with Windows' separator.
    static std::string Backslashed(std::string path) {
        for (char& c : path)
            c = c == '/' ? '\\' : c;
        return path;
    }
    std::string PathOf(const char* name) const { return Backslashed(m_folder.PathOf(name)); }

    ScratchFolder m_folder;
};

TEST_F(Win32FileDialogTest, ReportsEveryChosenFileWithItsFullPath) {
    const std::string cafe = "Caf\xC3\xA9 \xE2\x99\xAB.mp3";
    EXPECT_EQ(Choose("\"a.mp3\" \"" + cafe + "\" \"b.mp3\"", true, IDOK),
              (std::vector<std::string>{PathOf("a.mp3"), PathOf(cafe.c_str()), PathOf("b.mp3")}));
}

TEST_F(Win32FileDialogTest, OneTypedNameIsOneFile) {
    EXPECT_EQ(Choose("b.mp3", true, IDOK), std::vector<std::string>{PathOf("b.mp3")});
}

TEST_F(Win32FileDialogTest, CancelChoosesNothing) {
    EXPECT_TRUE(Choose("a.mp3", false, IDCANCEL).empty());
}

} // namespace
