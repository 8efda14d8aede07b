// The open-file dialog opens in the folder last used, remembered across runs in the user's state
// folder; else in the music folder; else at home. Only that folder is stored.
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Sets an environment variable for one test and puts the old value back after it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class LastFolderTest : public TrackListTest {
protected:
    // The text with "@" standing for the test's folder.
    std::string InFolder(std::string text) const {
        if (const std::size_t at = text.find('@'); at != std::string::npos)
            text.replace(at, 1, m_folder);
        return text;
    }
    std::string StateFile() const { return m_folder + "/state/brisktune/last-folder"; }

    // The folder the dialog shows when "&AddFiles..." opens it; the dialog is cancelled.
    std::string OpenedIn() {
        UiDriver::ModalScript script;
        script.CancelFileDialog();
        UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
        return script.Seen().size() == 1 ? script.Seen()[0].folder.Bytes() : "<no dialog>";
    }

    void ChooseIn(const std::string& folder) {
        UiDriver::ModalScript script;
        script.SelectAllFiles(folder.c_str());
        UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
        EXPECT_EQ(script.Unexpected(), 0);
    }

    const std::string m_home = m_scratch.CreateFolder("home");
    const ScopedEnvironment m_homeVariable{"HOME", m_home};
    const ScopedEnvironment m_state{"XDG_STATE_HOME", m_folder + "/state"};
    const ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_folder + "/config"};
};

struct StartCase {
    const char* name;
    const char* state;    // the state file's bytes; nullptr: no state file
    const char* userDirs; // user-dirs.dirs; nullptr: none
    bool musicExists;
    const char* expected; // in the test's folder; "" for home
};

class StartFolderTest : public LastFolderTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartFolderTest, OpensInTheFirstFolderThatIsThere) {
    const StartCase& row = GetParam();
    m_scratch.CreateFolder("remembered");
    if (row.musicExists)
        m_scratch.CreateFolder("home/Music");
    if (row.userDirs) {
        m_scratch.CreateFolder("config");
        m_scratch.CreateFile("config/user-dirs.dirs", InFolder(row.userDirs));
    }
    if (row.state) {
        m_scratch.CreateFolder("state");
        m_scratch.CreateFolder("state/brisktune");
        m_scratch.CreateFile("state/brisktune/last-folder", InFolder(row.state));
    }
    EXPECT_EQ(OpenedIn(), *row.expected ? m_folder + "/" + row.expected : m_home);
}

const char* const kUserDirs = "# written by xdg-user-dirs-update\n"
                              "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                              "XDG_MUSIC_DIR=\"$HOME/Music\"\n";

const StartCase kStartCases[] = {
    {"Remembered", "@/remembered", kUserDirs, true, "remembered"},
    {"RememberedFolderGone", "@/gone", kUserDirs, true, "home/Music"},
    {"BrokenStateFile", "@/remembered\n\xff\x01 garbage", kUserDirs, true, "home/Music"},
    {"RelativeStatePath", "remembered", kUserDirs, true, "home/Music"},
    {"NoStateFile", nullptr, kUserDirs, true, "home/Music"},
    {"MusicFolderNamedButMissing", nullptr, kUserDirs, false, ""},
    {"NoUserDirs", nullptr, nullptr, true, ""},
    {"AbsoluteMusicFolder", nullptr, "XDG_MUSIC_DIR=\"@/remembered\"\n", false, "remembered"},
};

INSTANTIATE_TEST_SUITE_P(, StartFolderTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Choosing files remembers their folder, and only that: the state file holds its bytes.
TEST_F(LastFolderTest, ChosenFolderIsRememberedByItsBytes) {
    const std::string album = m_scratch.CreateFolder("caf\xE9 album");
    MakeTaggedFile("caf\xE9 album/a.mp3", "A");
    ChooseIn(album);
    EXPECT_EQ(ReadBytes(StateFile().c_str()), album);
    EXPECT_EQ(SortedEntries(m_folder + "/state/brisktune"),
              std::vector<std::string>{"last-folder"});
    EXPECT_EQ(OpenedIn(), album);
}

// A state folder that cannot be made is no error: files are still added, and the dialog opens
// where it was last used in this run.
TEST_F(LastFolderTest, UnwritableStateIsIgnored) {
    m_scratch.CreateFile("state", "a file where the state folder would be");
    const std::string album = m_scratch.CreateFolder("album");
    MakeTaggedFile("album/a.mp3", "A");
    ChooseIn(album);
    EXPECT_EQ(Dlg().m_fileList.GetItemCount(), 1);
    EXPECT_EQ(ReadBytes((m_folder + "/state").c_str()), "a file where the state folder would be");
    EXPECT_EQ(OpenedIn(), album);
}

} // namespace
