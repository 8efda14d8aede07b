/*
 * Checks listing a folder, joining paths and matching file name patterns. The listing runs on a
 * scratch folder filled with real files, links and a pipe, while joining and matching work on
 * plain strings.
 */
#include "platform/FolderListing.h"
#include "tests/common/ScratchFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = FolderEntry::Kind;

// Every kind of entry a user's folder holds; links take the kind of their target.
TEST(FolderListingTest, ListsEveryEntryByItsBytesWithItsKind) {
    ScratchFolder scratch;
    scratch.CreateFile("song.mp3", "x");
    scratch.CreateFile("caf\xE9.mp3", "x");
    scratch.CreateFile(".hidden", "x");
    scratch.CreateFolder("sub");
    // The link targets are relative, so they resolve inside the scratch folder itself; "nowhere"
    // is never created and leaves its link dangling.
    ASSERT_EQ(symlink("sub", scratch.PathOf("to sub").c_str()), 0);
    ASSERT_EQ(symlink("song.mp3", scratch.PathOf("to song").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", scratch.PathOf("dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(scratch.PathOf("pipe").c_str(), 0600), 0);
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(ListFolder(scratch.Path(), entries));
    // A link carries the kind of what it leads to: Other for nothing.
    std::map<std::string, std::pair<Kind, bool>> kinds;
    // Keyed by name, the comparison does not depend on the order in which the entries are listed.
    for (const FolderEntry& entry : entries)
        kinds[entry.name] = {entry.kind, entry.link};
    const std::map<std::string, std::pair<Kind, bool>> expected = {
        {"song.mp3", {Kind::File, false}}, {"caf\xE9.mp3", {Kind::File, false}},
        {".hidden", {Kind::File, false}},  {"sub", {Kind::Folder, false}},
        {"to sub", {Kind::Folder, true}},  {"to song", {Kind::File, true}},
        {"dangling", {Kind::Other, true}}, {"pipe", {Kind::Other, false}},
    };
    EXPECT_EQ(kinds, expected);
}

TEST(FolderListingTest, UnreadableFolderGivesFalse) {
    // Starts with an entry in it, to show that a failed listing empties the vector rather than
    // leaving old entries to be taken for the folder's.
    std::vector<FolderEntry> entries{{"left over", Kind::File}};
    EXPECT_FALSE(ListFolder("/nonexistent/folder", entries));
    EXPECT_TRUE(entries.empty());
}

TEST(FolderListingTest, JoinsPathsAsUsersMeanThem) {
    struct Case {
        const char* folder;
        const char* name;
        const char* expected;
    };
    // An absolute name replaces the folder, ".." at the root stays there, and a trailing slash is
    // dropped. In "./sub/../b" the dot parts cancel out, leaving "/m/b".
    const Case cases[] = {
        {"/m", "a.mp3", "/m/a.mp3"},        {"/m/sub", "..", "/m"},
        {"/m", "/abs/x.mp3", "/abs/x.mp3"}, {"/", "..", "/"},
        {"/m", "./sub/../b", "/m/b"},       {"/m", "sub/", "/m/sub"},
        {"/m", "caf\xE9", "/m/caf\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        EXPECT_EQ(JoinPath(c.folder, c.name), c.expected);
    }
}

// The pattern must cover the whole name: "a.mp3.txt" contains ".mp3" but does not end with it.
TEST(FolderListingTest, PatternsIgnoreLetterCase) {
    EXPECT_TRUE(MatchesPattern("a.MP3", "*.mp3"));
    EXPECT_TRUE(MatchesPattern("noext", "*"));
    EXPECT_FALSE(MatchesPattern("a.mp3.txt", "*.mp3"));
}

} // namespace
