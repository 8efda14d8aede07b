// A message box without a caption of its own shows the program's name, which is the executable's
// file name without folder and extension, whatever the file is called.
#include "tests/app/MainWindowFixture.h"
#include "tests/common/ChildProcess.h"

#include "platform/testing/UiDriver.h"

#include <filesystem>
#include <unistd.h>

namespace {

using ProgramNameTest = MainWindowFixture;

std::filesystem::path OwnExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// A file that vanished after it was added cannot be written; its report has no caption.
TEST_F(ProgramNameTest, WriteFailureIsTitledWithTheExecutableName) {
    const CString path = WriteMp3("gone.mp3", "audio");
    UiDriver::ModalScript script;
    script.PickFiles({path});
    script.AnswerMessageBox(IDOK);
    UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
    ASSERT_EQ(Dlg().m_fileList.GetItemCount(), 1);
    ASSERT_TRUE(std::filesystem::remove(path.Bytes()));

    UiDriver::ClickControl(Dlg(), IDC_WRITE_ALL);

    ASSERT_EQ(script.Seen().size(), 2u);
    EXPECT_EQ(script.Seen()[1].text, "Couldn't write file!");
    EXPECT_EQ(script.Seen()[1].caption.Bytes(), OwnExecutable().stem().string());
}

// The same test run by a copy of this program under another file name sees that name.
TEST_F(ProgramNameTest, CopyUnderAnotherNameShowsThatName) {
    const std::filesystem::path copy = std::filesystem::path(m_folder) / "Other Tagger.run";
    std::filesystem::copy_file(OwnExecutable(), copy);
    const std::string program = copy.string();
    // Room for a loaded machine: the copy starts a window system and runs a whole test.
    const int exitCode = RunInChild(
        [&program] {
            execl(program.c_str(), program.c_str(),
                  "--gtest_filter=ProgramNameTest.WriteFailureIsTitledWithTheExecutableName",
                  "--gtest_brief=1", static_cast<char*>(nullptr));
            return 127;
        },
        60);
    EXPECT_EQ(exitCode, 0);
}

} // namespace
