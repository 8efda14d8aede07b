// On Windows the folder the open-file dialog opens in is remembered in
// %LOCALAPPDATA%\Brisktune\last-folder. These tests point %LOCALAPPDATA% at a folder of their own
// process first, so the user's remembered folder stays as it was.
#include "platform/UserFolders.h"
#include "platform/win32/sys/testing/StateFolder.h"
#include "tests/common/ScratchFolder.h"
#include "tracklist/LastFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string StateFile() {
    return AfxProgramStateFolder() + "\\last-folder";
}

class LastFolderWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_scratch.Path().empty());
        RedirectStateFolder();
        std::error_code error;
        std::filesystem::create_directories(AfxProgramStateFolder(), error);
        std::remove(StateFile().c_str());
    }

    // Where the dialog opens without a folder of its own: the music folder, else home.
    static std::string Fallback() {
        const std::string music = AfxUserMusicFolder();
        std::error_code error;
        return std::filesystem::is_directory(music, error) ? music : AfxHomeFolder();
    }

    ScratchFolder m_scratch;
};

// %LOCALAPPDATA% names the state's folder: the tests' own one in the temporary folder, not the
// user's.
TEST_F(LastFolderWindowsTest, StateFolderIsTheOneLocalAppDataNames) {
    const std::filesystem::path state = AfxStateHome();
    EXPECT_EQ((state.parent_path() / "").lexically_normal(),
              (std::filesystem::temp_directory_path() / "").lexically_normal())
        << AfxStateHome();
}

// Remembered by its bytes, in the program's folder under the local application data, nothing
// left beside it; the next run opens there.
TEST_F(LastFolderWindowsTest, ChosenFolderIsRememberedForTheNextRun) {
    const std::string album = m_scratch.CreateFolder("album");
    RememberDialogFolder(CString(album));
    EXPECT_EQ(ReadBytes(StateFile()), album);
    EXPECT_FALSE(Exists(StateFile() + ".new"));
    EXPECT_EQ(DialogStartFolder("").Bytes(), album);
    const std::string other = m_scratch.CreateFolder("other");
    EXPECT_EQ(DialogStartFolder(CString(other)).Bytes(), other); // this run's folder first
}

struct StateCase {
    const char* name;
    std::string state; // "@" stands for the test's folder
};

class StartFolderWindowsTest : public LastFolderWindowsTest,
                               public ::testing::WithParamInterface<StateCase> {};

// A state that names no folder that is there is none: the dialog opens in the music folder or
// at home.
TEST_P(StartFolderWindowsTest, StateNamingNoFolderIsIgnored) {
    std::string state = GetParam().state;
    if (const std::size_t at = state.find('@'); at != std::string::npos)
        state.replace(at, 1, m_scratch.Path());
    m_scratch.CreateFolder("remembered");
    ASSERT_TRUE(WriteBytes(StateFile(), state));
    EXPECT_EQ(DialogStartFolder("").Bytes(), Fallback());
}

const StateCase STATE_CASES[] = {
    {"FolderGone", "@\\gone"},
    {"Relative", "remembered"},
    {"DriveRelative", "C:remembered"},
    // Read up to the zero or with the spaces taken off, these would name the folder.
    {"ZeroByte", std::string("@\\remembered") + '\0' + "x"},
    {"TooLong", "@\\remembered" + std::string(5000, ' ')},
    {"Empty", ""},
};

INSTANTIATE_TEST_SUITE_P(, StartFolderWindowsTest, ::testing::ValuesIn(STATE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
