// Where a path splits into folder and name, on this system's separators.
#include "rename/PathSplit.h"

#include <gtest/gtest.h>

namespace {

struct Split {
    const char* path;
    const char* directory;
    const char* name;
};

// Only "/" separates on Linux; a backslash is a letter of the name there.
const Split SPLITS[] = {
    {"/music/album/track.mp3", "/music/album/", "track.mp3"},
    {"track.mp3", "", "track.mp3"},
    {"", "", ""},
#ifdef _WIN32
    {"C:\\music\\album\\track.mp3", "C:\\music\\album\\", "track.mp3"},
    {"C:/music\\album/track.mp3", "C:/music\\album/", "track.mp3"},
    {"C:\\music/album\\track.mp3", "C:\\music/album\\", "track.mp3"},
    {"\\\\server\\share\\a.mp3", "\\\\server\\share\\", "a.mp3"},
    {"C:\\music\\", "C:\\music\\", ""},
    {"C:track.mp3", "", "C:track.mp3"},
#else
    {"/music/back\\slash.mp3", "/music/", "back\\slash.mp3"},
    {"c:\\music\\a.mp3", "", "c:\\music\\a.mp3"},
#endif
};

TEST(PathSplitTest, SplitsAfterTheLastSeparatorOfThisSystem) {
    for (const Split& split : SPLITS) {
        SCOPED_TRACE(split.path);
        CString directory = "stale";
        CString name = "stale";
        SplitAtLastSeparator(split.path, directory, name);
        EXPECT_EQ(directory, split.directory);
        EXPECT_EQ(name, split.name);
        EXPECT_EQ(directory + name, split.path);
    }
}

} // namespace
