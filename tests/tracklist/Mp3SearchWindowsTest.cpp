// The search on Windows: folders of any path length, and paths in the forms Windows users give.
#include "platform/win32/sys/testing/SymbolicLink.h"
#include "platform/win32/sys/testing/Wine.h"
#include "tests/common/DeepFolder.h"
#include "tests/common/ScratchFolder.h"
#include "tracklist/Mp3Search.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<std::string> Found(const std::vector<std::string>& given) {
    std::vector<std::string> found;
    for (const CString& path : FindMp3Files(std::vector<CString>(given.begin(), given.end()), {}))
        found.push_back(path.Bytes());
    std::sort(found.begin(), found.end());
    return found;
}

// Past the 260 characters of the ordinary form, in the folder given and in one below it.
TEST(Mp3SearchWindowsTest, DeepFoldersAreSearched) {
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    DeepFolder deep(scratch.Path(), 300);
    ASSERT_TRUE(WriteDeepBytes(deep.PathOf("a.mp3"), "x"));
    ASSERT_TRUE(WriteDeepBytes(deep.PathOf("notes.txt"), "x"));
    DeepFolder deeper(deep.Path(), deep.Path().size() + 20);
    ASSERT_TRUE(WriteDeepBytes(deeper.PathOf("b.MP3"), "x"));
    EXPECT_EQ(Found({deep.Path()}),
              (std::vector<std::string>{deep.PathOf("a.mp3"), deeper.PathOf("b.MP3")}));
}

// A folder given with "/" or a trailing separator gives its files in the "\" form, once; so does
// a file.
TEST(Mp3SearchWindowsTest, PathsAreGivenInTheSystemsForm) {
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    std::string slashes = scratch.Path();
    std::replace(slashes.begin(), slashes.end(), '\\', '/');
    const std::vector<std::string> file = {scratch.Path() + "\\a.mp3"};
    scratch.CreateFile("a.mp3", "x");
    EXPECT_EQ(Found({slashes, scratch.Path() + "\\"}), file);
    EXPECT_EQ(Found({slashes + "/a.mp3"}), file);
}

// Reparse points count as links: one to a folder is not followed (a link into the tree would have
// it searched for ever), one to a file is taken.
TEST(Mp3SearchWindowsTest, LinksToFoldersAreNotFollowed) {
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const std::string music = scratch.Path() + "\\music";
    scratch.CreateFolder("music");
    scratch.CreateFolder("other");
    scratch.CreateFile("other/f.mp3", "x");
    scratch.CreateFile("music/a.mp3", "x");
    if (!MakeSymbolicLink(music + "\\to other", "..\\other", true))
        GTEST_SKIP() << (RunsUnderWine() ? "Wine makes no symbolic links"
                                         : "making links needs the developer mode or the right");
    ASSERT_TRUE(MakeSymbolicLink(music + "\\song link.mp3", "a.mp3", false));
    ASSERT_TRUE(MakeSymbolicLink(music + "\\up", "..", true));
    EXPECT_EQ(Found({music}),
              (std::vector<std::string>{music + "\\a.mp3", music + "\\song link.mp3"}));
}

} // namespace
