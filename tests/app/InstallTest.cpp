// `cmake --install` puts the program, its icon, desktop entry and metainfo in place, and the
// desktop files carry the version the windows show.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdlib.h>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brisktune-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_prefix = pattern;
        const std::string command = std::string("\"") + CMAKE_COMMAND + "\" --install \"" +
                                    BRISKTUNE_BINARY_DIR + "\" --prefix \"" + m_prefix.string() +
                                    "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void TearDown() override { fs::remove_all(m_prefix); }

    fs::path m_prefix;
};

TEST_F(InstallTest, PutsProgramIconAndDesktopFilesInPlace) {
    EXPECT_TRUE(fs::is_regular_file(m_prefix / "bin/brisktune"));
    const std::string icon = Contents(m_prefix / "share/pixmaps/brisktune.xpm");
    EXPECT_NE(icon.find("\"32 32 16 1\""), std::string::npos);

    const std::string entry = Contents(m_prefix / "share/applications/brisktune.desktop");
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    for (const char* line : {"\nExec=brisktune\n", "\nIcon=brisktune\n", "\nType=Application\n",
                             "\nX-Brisktune-Version=1.01\n"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(entry.find(line), std::string::npos);
    }

    const std::string metainfo = Contents(m_prefix / "share/metainfo/brisktune.metainfo.xml");
    EXPECT_NE(metainfo.find("<release version=\"1.01\""), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">brisktune.desktop</launchable>"),
              std::string::npos);
    EXPECT_EQ(metainfo.find('@'), std::string::npos) << "a placeholder was left unfilled";
}

} // namespace
