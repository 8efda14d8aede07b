// The tag file access on Windows: files another program holds, read-only files, writes refused part
// of the way, paths that are not files, paths past the 260 characters of the ordinary form, and
// which file a path opens.

#include "platform/win32/sys/testing/HeldFile.h"
#include "platform/win32/sys/testing/ReadOnlyAttribute.h"
#include "platform/win32/sys/testing/Wine.h"
#include "tag/Id3Tag.h"
#include "tag/RegularFile.h"
#include "tests/common/DeepFolder.h"
#include "tests/tag/TagFileFixture.h"

#include <string>

namespace {

// A trailer put after these 1000 bytes takes offsets 1000 to 1127, the numbers the lock cases
// count on.
const std::string AUDIO(1000, '\x55');

// Writes from a fresh record that never read the file, so texts other than the title go out empty
// and nothing of an old trailer is carried over.
bool WriteNewTitle(const std::string& path) {
    CId3Tag tag;
    tag.SetTitle("New title");
    return tag.WriteToFile(path.c_str());
}

class WindowsWriteFailureTest : public TagFileTest {};

TEST_F(WindowsWriteFailureTest, FileHeldExclusivelyByAnotherProgramStaysByteForByte) {
    const std::string before = AUDIO + RawTrailer({.title = "Old title"});
    const std::string path = CreateFile("held.mp3", before);
    {
        // The hold lasts only for this block: ReadBytes below has to open the file itself.
        const HeldFile held = HeldFile::Exclusively(path);
        ASSERT_TRUE(held.IsHeld());
        CId3Tag tag;
        EXPECT_FALSE(tag.ReadFromFile(path.c_str()));
        EXPECT_FALSE(WriteNewTitle(path));
    }
    EXPECT_EQ(ReadBytes(path), before);
}

struct ReadOnlyCase {
    const char* name;
    std::string before;
    bool hasTag;
};

const ReadOnlyCase READ_ONLY_CASES[] = {
    {"AppendAfterAudio", AUDIO, false},
    {"OverwriteOfTrailer", AUDIO + RawTrailer({.title = "Old title"}), true},
};

TEST_F(WindowsWriteFailureTest, ReadOnlyFileIsReadButStaysByteForByteWithItsAttribute) {
    for (const ReadOnlyCase& c : READ_ONLY_CASES) {
        SCOPED_TRACE(c.name);
        const std::string path = CreateFile(c.name, c.before);
        const ReadOnlyAttribute readOnly(path);
        ASSERT_TRUE(readOnly.IsSet());
        // Wine keeps the attribute as the Unix mode bits (no write bit), which root passes.
        if (RunsUnderWine() && !readOnly.RefusesWriting())
            GTEST_SKIP() << "Wine opens a read-only file for writing here (running as root: the "
                            "attribute is only the missing Unix write bits)";
        CId3Tag tag;
        // False for the file of audio alone means that it has no trailer, not that opening it
        // failed.
        EXPECT_EQ(tag.ReadFromFile(path.c_str()), c.hasTag); // reading is not refused
        EXPECT_FALSE(WriteNewTitle(path));
        EXPECT_EQ(ReadBytes(path), c.before);
        EXPECT_TRUE(readOnly.IsSet());
    }
}

struct LockedCase {
    const char* name;
    std::string before;
    long long lockedFrom; // bytes from here on are locked by another program
};

// The new trailer goes to offsets 1000 to 1127. A lock from 1050 leaves its first 50 bytes free,
// which hold the marker, the title (1003 to 1032) and part of the artist. A write that stopped
// there would leave a piece of trailer after the audio, or the new title in the old trailer, so a
// refusal part of the way must not show in the file.
const LockedCase LOCKED_CASES[] = {
    {"AppendWhereNoByteIsFree", AUDIO, 1000},
    {"AppendWithPartOfTrailerFree", AUDIO, 1050},
    {"OverwriteWithPartOfTrailerFree", AUDIO + RawTrailer({.title = "Old title"}), 1050},
};

TEST_F(WindowsWriteFailureTest, WriteIntoLockedBytesLeavesFileAsItWas) {
    if (RunsUnderWine())
        GTEST_SKIP() << "Wine does not refuse reads and writes over bytes another handle locked";
    for (const LockedCase& c : LOCKED_CASES) {
        SCOPED_TRACE(c.name);
        const std::string path = CreateFile(c.name, c.before);
        {
            const HeldFile held = HeldFile::LockedFrom(path, c.lockedFrom);
            ASSERT_TRUE(held.IsHeld());
            EXPECT_FALSE(WriteNewTitle(path));
        }
        EXPECT_EQ(ReadBytes(path), c.before);
    }
}

TEST_F(WindowsWriteFailureTest, FolderDeviceAndUndecodableNameGiveFalse) {
    const std::string folder = m_scratch.CreateFolder("folder.mp3");
    // The byte 0xFF occurs in no UTF-8 text, and CON is a reserved device name in Windows even
    // with an extension.
    const std::string paths[] = {folder, "NUL", PathOf("CON.mp3"), PathOf("bad\xFF.mp3")};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        CId3Tag tag;
        EXPECT_FALSE(tag.ReadFromFile(path.c_str()));
        EXPECT_FALSE(WriteNewTitle(path));
    }
    // Only the folder made above is left, so no attempt created a file under a refused name.
    EXPECT_EQ(SortedEntries(m_folder), std::vector<std::string>{"folder.mp3"});
}

TEST(WindowsLongPathTest, TagOfFileBeyondShortLimitReadsAndWritesExactBytes) {
    const ScratchFolder scratch;
    const DeepFolder deep(scratch.Path(), 300);
    const std::string path = deep.PathOf("song.mp3");
    ASSERT_GE(path.size(), 300u);
    ASSERT_TRUE(WriteDeepBytes(path, AUDIO + RawTrailer({.title = "Old title"})));
    CId3Tag tag;
    ASSERT_TRUE(tag.ReadFromFile(path.c_str()));
    char title[TAG_TEXT_SIZE];
    tag.GetTitle(title);
    EXPECT_STREQ(title, "Old title");
    EXPECT_TRUE(WriteNewTitle(path));
    // The length is the same as before: the old trailer is replaced in place and no second one
    // appended. Texts not set come out as spaces and the genre as 255.
    EXPECT_EQ(ReadDeepBytes(path), AUDIO + RawTrailer({.title = "New title"}, ' '));
}

// EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning void.
CFileIdentity IdentityOf(const std::string& path) {
    CRegularFile file;
    EXPECT_TRUE(file.Open(path.c_str(), CRegularFile::Mode::Read)) << path;
    return file.GetIdentity();
}

class WindowsFileIdentityTest : public TagFileTest {};

TEST_F(WindowsFileIdentityTest, PathsToOneFileAgreeAndOtherFilesDiffer) {
    const std::string path = CreateFile("a.mp3", AUDIO);
    const std::string other = CreateFile("b.mp3", AUDIO);
    const CFileIdentity identity = IdentityOf(path);
    // Rules out identities left at their default, which would agree with one another for any two
    // files.
    EXPECT_NE(identity, CFileIdentity{});
    // The same file by a backslash, and by a `.` step with the name in capitals, which Windows
    // matches without regard to case.
    for (const std::string& alias : {m_folder + "\\a.mp3", m_folder + "/./A.MP3"}) {
        SCOPED_TRACE(alias);
        EXPECT_EQ(IdentityOf(alias), identity);
    }
    EXPECT_NE(IdentityOf(other), identity);
}

} // namespace
