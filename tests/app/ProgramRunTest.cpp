// The real program on a private X server, with folders of its own: the second run's open-file
// dialog opens in the folder the first run chose files in, and files and folders given as
// arguments are added at start-up.
#include "tests/app/XvfbSession.h"
#include "tests/common/ScratchFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Window = XvfbSession::Window;

constexpr const char* kCaptionStart = "Brisktune   V1.01  (";

// Waits a few seconds for the file to hold these bytes; gives what it holds then.
std::string WaitForBytes(const std::string& path, const std::string& expected) {
    std::string bytes;
    for (int tries = 0; tries < 100 && (bytes = ReadBytes(path)) != expected; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return bytes;
}

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!XvfbSession::Available())
            GTEST_SKIP() << "no Xvfb";
        ASSERT_TRUE(m_session.Start());
        m_scratch.CreateFolder("runtime");
        m_scratch.CreateFolder("h");
        m_scratch.CreateFolder("h/home");
        m_scratch.CreateFolder("music");
        m_scratch.CreateFolder("music/album");
        m_scratch.CreateFile("music/album/a.mp3", "audio");
    }

    // One run: "&AddFiles...", then each entry typed into the dialog's name field with Return
    // after it; the program is closed once the state file holds `remembered`.
    std::string Run(const std::vector<std::string>& entries, const std::string& remembered) {
        const pid_t program = m_session.StartProgram(
            m_scratch.PathOf("runtime"), {{"HOME", m_scratch.PathOf("h/home")},
                                          {"XDG_STATE_HOME", m_scratch.PathOf("state")},
                                          {"XDG_CONFIG_HOME", m_scratch.PathOf("config")}});
        const Window main = m_session.WaitForWindow(kCaptionStart);
        if (main != 0) {
            m_session.PressAltKey(main, "a");
            if (const Window dialog = m_session.WaitForWindow("Select the files:")) {
                for (const std::string& entry : entries) {
                    m_session.TypeText(dialog, entry);
                    m_session.PressKey(dialog, "Return");
                }
            }
        }
        const std::string state = WaitForBytes(m_stateFile, remembered);
        if (main != 0)
            m_session.RequestClose(main);
        EXPECT_EQ(XvfbSession::WaitForExit(program), 0);
        return state;
    }

    XvfbSession m_session;
    ScratchFolder m_scratch;
    const std::string m_stateFile = m_scratch.PathOf("state/brisktune/last-folder");
};

TEST_F(ProgramRunTest, SecondRunOpensWhereTheFirstChose) {
    const std::string album = m_scratch.PathOf("music/album");
    // The first run opens at home; the album is typed in, then a file in it chosen.
    EXPECT_EQ(Run({album, "a.mp3"}, album), album);
    // The second run opens in the album: ".." from there is the music folder.
    EXPECT_EQ(Run({"..", "new.mp3"}, m_scratch.PathOf("music")), m_scratch.PathOf("music"));
}

// `brisktune FOLDER FILE`: the files are in the list once the window runs, as a rename of all
// rows shows on disk.
TEST_F(ProgramRunTest, ArgumentsAreAddedAtStartUp) {
    const std::string tag = std::string("TAG") + "Title" + std::string(25, '\0') + "Artist" +
                            std::string(24, '\0') + std::string(30 + 4 + 30, '\0') + "\xff";
    m_scratch.CreateFile("music/album/b.mp3", "audio" + tag);
    const pid_t program =
        m_session.StartProgram(m_scratch.PathOf("runtime"), {{"HOME", m_scratch.PathOf("h/home")}},
                               {m_scratch.PathOf("music/album"), m_scratch.PathOf("missing.mp3")});
    const Window main = m_session.WaitForWindow(kCaptionStart);
    EXPECT_NE(main, 0u);
    if (main != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the posted drop is handled
        m_session.PressAltKey(main, "r");
        for (const char* box : {"Rename all files?", "Renaming files"})
            if (const Window shown = m_session.WaitForWindow(box))
                m_session.PressKey(shown, "Return");
    }
    const std::string renamed = m_scratch.PathOf("music/album/[00] - Artist - Title .mp3");
    for (int tries = 0; tries < 100 && ReadBytes(renamed) == "<missing>"; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadBytes(renamed), "audio" + tag);
    if (main != 0)
        m_session.RequestClose(main);
    EXPECT_EQ(XvfbSession::WaitForExit(program), 0);
}

} // namespace
