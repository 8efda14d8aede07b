// Paths and folder listings on Windows: drive and share paths joined and resolved as users mean
// them, "\" and "/" both separators, and what a path names.
#include "platform/FolderListing.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct JoinCase {
    const char* folder;
    const char* name;
    const char* expected;
};

const JoinCase JOIN_CASES[] = {
    {"C:\\music", "a.mp3", "C:\\music\\a.mp3"},
    {"C:\\music\\", "a.mp3", "C:\\music\\a.mp3"},
    {"C:/music", "sub/", "C:\\music\\sub"},
    {"C:\\music", ".\\sub\\.\\b.mp3", "C:\\music\\sub\\b.mp3"},
    {"C:\\music", "..\\a.mp3", "C:\\a.mp3"},
    {"C:\\music", "..", "C:\\"},
    {"C:\\", "..\\..", "C:\\"},
    {"C:\\music", "D:\\other\\x.mp3", "D:\\other\\x.mp3"},
    {"C:\\music", "\\\\server\\share\\x.mp3", "\\\\server\\share\\x.mp3"},
    {"\\\\server\\share\\music", "..\\x.mp3", "\\\\server\\share\\x.mp3"},
};

TEST(Win32FolderListing, JoinedPathsAreResolvedAsUsersMeanThem) {
    for (const JoinCase& row : JOIN_CASES) {
        SCOPED_TRACE(std::string(row.folder) + " + " + row.name);
        EXPECT_EQ(JoinPath(row.folder, row.name), row.expected);
    }
}

TEST(Win32FolderListing, AbsolutePathsNameADriveOrAShare) {
    for (const char* path : {"C:\\x", "c:/x", "Z:\\", "\\\\server\\share", "//server/share"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(IsAbsolutePath(path));
    }
    // Relative to the working folder, to the working folder of a drive, or to the working drive.
    for (const char* path : {"x", "C:x", "C:", "\\x", "/x", "1:\\x", ""}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(IsAbsolutePath(path));
    }
}

// The kinds of a folder's entries, and of paths: a device such as NUL is no file.
TEST(Win32FolderListing, EntriesAndPathsHaveTheirKinds) {
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    scratch.CreateFile("a.mp3", "x");
    scratch.CreateFolder("sub");
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(ListFolder(scratch.Path(), entries));
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "a.mp3");
    EXPECT_EQ(entries[0].kind, FolderEntry::Kind::File);
    EXPECT_EQ(entries[1].name, "sub");
    EXPECT_EQ(entries[1].kind, FolderEntry::Kind::Folder);
    EXPECT_FALSE(ListFolder(scratch.PathOf("missing"), entries));
    EXPECT_EQ(KindOfPath(scratch.PathOf("a.mp3")), FolderEntry::Kind::File);
    EXPECT_EQ(KindOfPath(scratch.PathOf("sub")), FolderEntry::Kind::Folder);
    for (const char* other : {"NUL", "C:\\NUL", "missing"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(KindOfPath(other == std::string("missing") ? scratch.PathOf(other) : other),
                  FolderEntry::Kind::Other);
    }
}

// One folder, however its path is spelt, has one identity; another folder another.
TEST(Win32FolderListing, IdentityIsTheFoldersNotThePaths) {
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    scratch.CreateFolder("sub");
    scratch.CreateFolder("other");
    FileIdentity sub, again, other;
    ASSERT_TRUE(IdentityOfPath(scratch.PathOf("sub"), sub));
    ASSERT_TRUE(IdentityOfPath(scratch.Path() + "\\other\\..\\sub\\", again));
    ASSERT_TRUE(IdentityOfPath(scratch.PathOf("other"), other));
    EXPECT_EQ(sub, again);
    EXPECT_NE(sub, other);
    EXPECT_FALSE(IdentityOfPath(scratch.PathOf("missing"), sub));
}

} // namespace
