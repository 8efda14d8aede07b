#include "tracklist/Mp3Search.h"
#include "tests/common/ScratchFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The path as the search gives it: Windows names its folders with "\".
std::string AsFound(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

class Mp3SearchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_scratch.Path().empty()); }

    std::string File(const std::string& name) const {
        return AsFound(m_scratch.CreateFile(name, "x"));
    }
#ifndef _WIN32
    void Link(const std::string& target, const std::string& name) const {
        ASSERT_EQ(symlink(target.c_str(), m_scratch.PathOf(name).c_str()), 0);
    }
#endif
    std::vector<std::string> Found(const std::vector<std::string>& given) const {
        std::vector<CString> paths(given.begin(), given.end());
        std::vector<std::string> found;
        for (const CString& path : FindMp3Files(paths, {}))
            found.push_back(path.Bytes());
        std::sort(found.begin(), found.end());
        return found;
    }

    ScratchFolder m_scratch;
};

// A folder gives its MP3 files in every letter case, in nested folders too; other files, hidden
// entries, pipes and what links to folders lead to are left out; links to files are taken.
TEST_F(Mp3SearchTest, FolderGivesItsMp3FilesBelowIt) {
    const std::string music = m_scratch.CreateFolder("music");
    m_scratch.CreateFolder("music/sub");
    m_scratch.CreateFolder("music/sub/deeper");
    m_scratch.CreateFolder("music/weird.mp3");
    m_scratch.CreateFolder("music/.Trash");
    m_scratch.CreateFolder("other");
    std::vector<std::string> expected = {
        File("music/B.MP3"),
        File("music/a.mp3"),
        File("music/c.Mp3"),
        File("music/sub/d.mp3"),
        File("music/sub/deeper/e.mp3"),
        File("music/weird.mp3/g.mp3"),
    };
    for (const char* left : {"music/notes.txt", "music/x.mp3.txt", "music/mp3", "music/.mp3",
                             "music/._a.mp3", "music/.Trash/old.mp3", "other/f.mp3"})
        File(left);
#ifndef _WIN32
    expected.push_back(m_scratch.PathOf("music/song link.mp3"));
    Link("a.mp3", "music/song link.mp3");
    Link("../other", "music/to other");
    Link("loop.mp3", "music/loop.mp3");
    Link("..", "music/sub/up");
    ASSERT_EQ(mkfifo(m_scratch.PathOf("music/pipe.mp3").c_str(), 0600), 0);
#endif
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Found({music}), expected);
}

// Given paths that are no file to read are left out without a hang; a file stands for itself,
// whatever its name; a folder given twice is searched once, however its path is spelt.
TEST_F(Mp3SearchTest, GivenPathsThatAreNoFileAreLeftOut) {
    const std::string folder = m_scratch.CreateFolder("f");
    const std::string inside = File("f/in.mp3");
    const std::string notes = File("notes.txt");
    std::vector<std::string> given = {
        m_scratch.PathOf("missing.mp3"),
        notes,
        folder,
        m_scratch.PathOf("f/../f/"),
    };
#ifdef _WIN32
    given.push_back("NUL"); // a device in every folder
#else
    ASSERT_EQ(mkfifo(m_scratch.PathOf("pipe.mp3").c_str(), 0600), 0);
    Link("loop", "loop");
    Link("f", "link to f");
    for (const char* path : {"pipe.mp3", "loop", "link to f"})
        given.push_back(m_scratch.PathOf(path));
    given.push_back("/dev/null");
#endif
    EXPECT_EQ(Found(given), (std::vector<std::string>{inside, notes}));
}

TEST_F(Mp3SearchTest, LargeFolderReportsProgressWhileListed) {
    const std::string big = m_scratch.CreateFolder("big");
    for (int i = 0; i < 2500; ++i)
        File("big/" + std::to_string(i) + ".mp3");
    std::vector<std::size_t> reports;
    const auto found =
        FindMp3Files({CString(big)}, [&](std::size_t seen) { reports.push_back(seen); });
    EXPECT_EQ(found.size(), 2500u);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_LE(reports.front(), 1000u);
}

} // namespace
