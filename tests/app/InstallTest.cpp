// `cmake --install` puts the program, its icon, desktop entry and metainfo in place, and the
// desktop files carry the version the windows show.
#include "tests/common/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_scratch.Path().empty());
        const std::string command = std::string("\"") + CMAKE_COMMAND + "\" --install \"" +
                                    BRISKTUNE_BINARY_DIR + "\" --prefix \"" + m_prefix.string() +
                                    "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    ScratchFolder m_scratch;
    const fs::path m_prefix = m_scratch.Path();
};

TEST_F(InstallTest, PutsProgramIconAndDesktopFilesInPlace) {
    EXPECT_TRUE(fs::is_regular_file(m_prefix / "bin/brisktune"));
    const std::string icon = ReadBytes(m_prefix / "share/pixmaps/brisktune.xpm");
    EXPECT_NE(icon.find("\"32 32 16 1\""), std::string::npos);

    const std::string entry = ReadBytes(m_prefix / "share/applications/brisktune.desktop");
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    // File managers offer to open MP3 files and folders with it, the paths as arguments.
    for (const char* line :
         {"\nExec=brisktune %F\n", "\nMimeType=audio/mpeg;audio/mp3;\n", "\nIcon=brisktune\n",
          "\nType=Application\n", "\nX-Brisktune-Version=1.01\n"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(entry.find(line), std::string::npos);
    }

    const std::string metainfo = ReadBytes(m_prefix / "share/metainfo/brisktune.metainfo.xml");
    EXPECT_NE(metainfo.find("<release version=\"1.01\""), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">brisktune.desktop</launchable>"),
              std::string::npos);
    EXPECT_EQ(metainfo.find('@'), std::string::npos) << "a placeholder was left unfilled";
}

} // namespace
