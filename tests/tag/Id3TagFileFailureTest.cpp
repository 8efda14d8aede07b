// Failures of the tag file access: refused writes, writes cut short, and paths that are not files.
// Each runs in a child process, which can drop root's rights, limit the file size or block safely.

#include "tag/Id3Tag.h"
#include "tests/tag/TagFileFixture.h"

#include <csignal>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string AUDIO(1000, '\x55');
const uid_t NOBODY = 65534;

// Exit code of a child that writes a tag: 0 for a false result, 1 for true, 2 if it could not
// prepare itself.
int WriteResult(const std::string& path) {
    CId3Tag tag;
    tag.SetTitle("New title");
    return tag.WriteToFile(path.c_str()) ? 1 : 0;
}

bool DropToNobody() {
    return setgroups(0, nullptr) == 0 && setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
           setresuid(NOBODY, NOBODY, NOBODY) == 0;
}

struct UnwritableCase {
    const char* name;
    mode_t mode;
    // A file that its owner may write is refused only to someone else: nobody, when we are root.
    bool needsRoot;
};

const UnwritableCase UNWRITABLE_CASES[] = {
    {"ReadOnlyMode", 0444, false},
    {"OwnedByRootWritableByOwnerOnly", 0644, true},
};

class WriteFailureTest : public TagFileTest {};

TEST_F(WriteFailureTest, FileThatCannotBeOpenedForWritingStaysByteForByte) {
    ASSERT_EQ(chmod(m_folder.c_str(), 0755), 0);
    const bool root = geteuid() == 0;
    for (const UnwritableCase& c : UNWRITABLE_CASES) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !root)
            continue;
        const std::string before = AUDIO + RawTrailer({.title = "Old title"});
        const std::string path = CreateFile(c.name, before);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        EXPECT_EQ(RunInChild([&] { return root && !DropToNobody() ? 2 : WriteResult(path); }), 0);
        EXPECT_EQ(ReadBytes(path), before);
    }
}

struct ShortWriteCase {
    const char* name;
    std::string before;
    int bytesAllowed; // beyond the file's size; negative cuts an overwrite short
};

const ShortWriteCase SHORT_WRITE_CASES[] = {
    {"NoByteFits", AUDIO, 0},
    {"PartOfTrailerFits", AUDIO, 50},
    {"AllButLastByteFits", AUDIO, 127},
    {"AfterLowerCaseMarker", AUDIO + RawTrailer({.marker = "tag"}), 50},
    {"ShortFile", "abc", 10},
    // Only the bytes below the limit can change, and exactly those are put back.
    {"OverwriteOfTrailerCutShort", AUDIO + RawTrailer({.title = "Old title"}), -50},
};

TEST_F(WriteFailureTest, ShortWriteLeavesFileAsItWas) {
    for (const ShortWriteCase& c : SHORT_WRITE_CASES) {
        SCOPED_TRACE(c.name);
        const std::string path = CreateFile(c.name, c.before);
        const auto limit = static_cast<rlim_t>(c.before.size() + c.bytesAllowed);
        EXPECT_EQ(RunInChild([&] {
                      // Past the limit the write fails with EFBIG instead of killing the child.
                      signal(SIGXFSZ, SIG_IGN);
                      const rlimit fileSize{limit, limit};
                      return setrlimit(RLIMIT_FSIZE, &fileSize) != 0 ? 2 : WriteResult(path);
                  }),
                  0);
        EXPECT_EQ(ReadBytes(path), c.before);
    }
}

class NotARegularFileTest : public TagFileTest {};

// Exit code: 1 if reading said true, 2 if writing did, so 0 means both refused.
int ReadAndWriteResults(const std::string& path) {
    CId3Tag tag;
    return (tag.ReadFromFile(path.c_str()) ? 1 : 0) | (tag.WriteToFile(path.c_str()) ? 2 : 0);
}

TEST_F(NotARegularFileTest, FolderNamedPipeAndDeviceGiveFalseAtOnce) {
    const std::string folder = PathOf("folder.mp3");
    const std::string pipe = PathOf("pipe.mp3");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& path : {folder, pipe, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        // A read or write that waits on the pipe is ended by the child's alarm and fails here.
        EXPECT_EQ(RunInChild([&] { return ReadAndWriteResults(path); }), 0);
    }
    struct stat status {};
    ASSERT_EQ(stat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

} // namespace
