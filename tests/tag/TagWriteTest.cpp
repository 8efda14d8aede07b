// Building the trailer to write from what a file held and a row's texts, and writing it only into
// the file that was read.

#include "tag/TagWrite.h"
#include "tag/Id3Tag.h"
#include "tag/Windows1252.h"
#include "tests/tag/TagFileFixture.h"

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A trailer as another program writes it: zero padded, an ID3v1.1 track byte 5 after a comment
// of 28 bytes at most, a title with bytes after its zero byte, Windows-1252 bytes 0x80-0x9F.
TrailerFields Peer(unsigned char genre = 137) {
    // The title is given with its length of 8, since a plain literal would end at its zero byte.
    // The comment is `Note`, 24 zero bytes, the zero byte that marks a track number and the track
    // 5: 30 bytes, the last two at offsets 125 and 126 of the trailer.
    return {"TAG",
            std::string("Song\0old", 8),
            "Art\x80\x96\x97\x81",
            "Album ",
            "1999",
            std::string("Note") + std::string(24, '\0') + '\0' + '\x05',
            genre};
}
// Has to stand above the case tables, which copy it when they are initialized in the order of
// their definition.
const std::string PEER = RawTrailer(Peer());
// The same texts space padded, without a track byte.
const std::string SPACED =
    RawTrailer({"TAG", "Song", "Art\x80\x96\x97\x81", "Album ", "1999", "Note", 17}, ' ');

TrailerBytes BytesOf(const std::string& trailer) {
    TrailerBytes bytes;
    trailer.copy(bytes.data(), bytes.size());
    return bytes;
}

std::string StringOf(const TrailerBytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The cells a row shows after reading the trailer.
CTagCells CellsOf(const std::string& trailer) {
    // Goes through the program's own parser and decoder, so that cells no test edits count as
    // unchanged in MergeTrailer.
    CId3Tag tag;
    tag.ParseTrailer(BytesOf(trailer));
    return {DecodeWindows1252(tag.m_title),   DecodeWindows1252(tag.m_artist),
            DecodeWindows1252(tag.m_album),   DecodeWindows1252(tag.m_year),
            DecodeWindows1252(tag.m_comment), tag.GetGenreName()};
}

// `trailer` with the bytes at `offset` replaced.
std::string With(std::string trailer, std::size_t offset, const std::string& bytes) {
    return trailer.replace(offset, bytes.size(), bytes);
}

struct MergeCase {
    const char* name;
    std::string read;
    std::function<void(CTagCells&)> edit;
    std::string expected;
};

const auto NO_EDIT = [](CTagCells&) {};

// A changed text is written over the full width of its field and padded with spaces, even in a
// zero padded trailer: `New` and 27 spaces, which also removes the `old` behind the zero byte. A
// comment of up to 28 bytes leaves the zero byte and the track 5 in place, so 10 bytes get 18
// spaces; from 29 on the text takes all 30. `Why` with a snowman encodes to the `Why?` the file
// has, yet counts as a change, seen by the padding turning from zero bytes to spaces.
const MergeCase MERGE_CASES[] = {
    {"PeerUnchanged", PEER, NO_EDIT, PEER},
    {"SpacedUnchanged", SPACED, NO_EDIT, SPACED},
    {"PeerTitleChanged", PEER, [](CTagCells& c) { c.title = "New"; },
     With(PEER, 3, "New" + std::string(27, ' '))},
    {"PeerArtistTo1252", PEER, [](CTagCells& c) { c.artist = "\xE2\x80\x94\xC3\xA9\xE2\x98\x83"; },
     With(PEER, 33, "\x97\xE9?" + std::string(27, ' '))},
    {"PeerYearChanged", PEER, [](CTagCells& c) { c.year = "20"; }, With(PEER, 93, "20  ")},
    {"CommentOf10KeepsTrackByte", PEER, [](CTagCells& c) { c.comment = "0123456789"; },
     With(PEER, 97, "0123456789" + std::string(18, ' ') + '\0' + '\x05')},
    {"CommentOf28KeepsTrackByte", PEER,
     [](CTagCells& c) { c.comment = CString(std::string(28, 'c')); },
     With(PEER, 97, std::string(28, 'c') + '\0' + '\x05')},
    {"CommentOf29TakesTrackByte", PEER,
     [](CTagCells& c) { c.comment = CString(std::string(29, 'c')); },
     With(PEER, 97, std::string(29, 'c') + ' ')},
    {"CommentOf30TakesTrackByte", PEER,
     [](CTagCells& c) { c.comment = CString(std::string(30, 'c')); },
     With(PEER, 97, std::string(30, 'c'))},
    {"EmptiedCommentKeepsTrackByte", PEER, [](CTagCells& c) { c.comment = ""; },
     With(PEER, 97, std::string(28, ' ') + '\0' + '\x05')},
    {"GenreChangedFromUnnamedByte", PEER, [](CTagCells& c) { c.genre = "Rock"; },
     With(PEER, 127, "\x11")},
    {"GenreUnknownNameWrittenAsNone", PEER, [](CTagCells& c) { c.genre = "?"; },
     With(PEER, 127, "\xFF")},
    {"GenreNamedByteToNone", SPACED, [](CTagCells& c) { c.genre = "(none)"; },
     With(SPACED, 127, "\xFF")},
    {"UnencodableCellIsAChangeEvenWhereItsBytesMatch",
     RawTrailer({"TAG", "Why?", "", "", "", "", 0}),
     [](CTagCells& c) { c.title = "Why\xE2\x98\x83"; },
     With(RawTrailer({"TAG", "Why?", "", "", "", "", 0}), 3, "Why?" + std::string(26, ' '))},
    {"CellLongerThanRecordStillFillsField", SPACED,
     [](CTagCells& c) { c.title = CString(std::string(300, 'x')); },
     With(SPACED, 3, std::string(30, 'x'))},
};

// GoogleTest prints a parameter through this; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.name;
}

class MergeTrailerTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTrailerTest, KeepsEveryByteOfWhatIsUnchanged) {
    CTagCells cells = CellsOf(GetParam().read);
    GetParam().edit(cells);
    const TrailerBytes read = BytesOf(GetParam().read);
    EXPECT_EQ(StringOf(MergeTrailer(&read, cells)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeTrailerTest, ::testing::ValuesIn(MERGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MergeTrailerUnreadTest, UnchangedGenreBytesStayAndWithoutTrailerAllIsWrittenAnew) {
    // A cell holds the genre only as a name, from which a byte without a name can't be recovered,
    // so an unchanged genre has to be copied from the bytes read.
    for (const int genre : {0, 79, 80, 137, 191, 254, 255}) {
        SCOPED_TRACE(genre);
        const std::string peer = RawTrailer(Peer(static_cast<unsigned char>(genre)));
        const TrailerBytes read = BytesOf(peer);
        EXPECT_EQ(StringOf(MergeTrailer(&read, CellsOf(peer))), peer);
    }
    // With no trailer to merge into there is nothing to keep: the track byte, the `old` behind the
    // title and the zero padding are gone, and `Rock` becomes genre 17.
    CTagCells cells = CellsOf(PEER);
    cells.genre = "Rock";
    EXPECT_EQ(
        StringOf(MergeTrailer(nullptr, cells)),
        RawTrailer({"TAG", "Song", "Art\x80\x96\x97\x81", "Album ", "1999", "Note", 17}, ' '));
}

const std::string AUDIO(500, '\x55');

// Writing through the snapshot of a real file, with the file changed in between.
class CheckedWriteTest : public TagFileTest {
protected:
    // Sets the file's modification time an hour back, so that any write shows.
    static void Backdate(const std::string& path) {
        // A failed ASSERT here ends only this helper and not the test that called it.
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        const timespec times[2] = {{status.st_mtime - 3600, 0}, {status.st_mtime - 3600, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    static long long ModifiedNs(const std::string& path) {
        struct stat status {};
        stat(path.c_str(), &status);
        // Nanoseconds in one number, so that two writes within a second can still differ: 2 s and
        // 5 ns give 2000000005.
        return status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
    }
    static CTagCells Retitled(const std::string& trailer) {
        CTagCells cells = CellsOf(trailer);
        cells.title = "New";
        return cells;
    }
};

TEST_F(CheckedWriteTest, UnchangedIsNotOpenedAndChangedIsWrittenOnce) {
    const std::string path = CreateFile("a.mp3", AUDIO + PEER);
    Backdate(path);
    const long long modified = ModifiedNs(path);
    // Taken before the chmod below, as reading the trailer needs the file open.
    const CTrailerSnapshot read = ReadTrailerSnapshot(path.c_str());
    ASSERT_EQ(read.kind, CTrailerSnapshot::Kind::Trailer);
    // Not even open for reading: a file nobody may open still counts as unchanged.
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    EXPECT_EQ(WriteTagCells(path.c_str(), read, CellsOf(PEER)).outcome, RowWriteOutcome::Unchanged);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    // chmod changes the status time and not the modification time, so a difference here would mean
    // a write.
    EXPECT_EQ(ModifiedNs(path), modified);

    const CRowWrite first = WriteTagCells(path.c_str(), read, Retitled(PEER));
    ASSERT_EQ(first.outcome, RowWriteOutcome::Written);
    const std::string expected = AUDIO + With(PEER, 3, "New" + std::string(27, ' '));
    EXPECT_EQ(ReadBytes(path), expected);
    // The result carries the state after the write, so the next save can be checked against it
    // without reading the file again.
    EXPECT_EQ(first.snapshot, ReadTrailerSnapshot(path.c_str()));
    EXPECT_EQ(WriteTagCells(path.c_str(), first.snapshot, Retitled(PEER)).outcome,
              RowWriteOutcome::Unchanged);
}

TEST_F(CheckedWriteTest, AFileWithoutTrailerGetsOneEvenForEmptyCells) {
    const std::string path = CreateFile("a.mp3", AUDIO);
    const CTrailerSnapshot read = ReadTrailerSnapshot(path.c_str());
    ASSERT_EQ(read.kind, CTrailerSnapshot::Kind::NoTrailer);
    // The cells are empty or none, yet this is no unchanged row: the file has no trailer that
    // could already hold them.
    EXPECT_EQ(WriteTagCells(path.c_str(), read, {.genre = "(none)"}).outcome,
              RowWriteOutcome::Written);
    // 3 bytes of marker, 124 of texts (four fields of 30 and the year of 4) and the genre byte
    // make 128.
    EXPECT_EQ(ReadBytes(path), AUDIO + "TAG" + std::string(124, ' ') + "\xFF");
}

struct ChangeCase {
    const char* name;
    std::string before; // the file when read
    // Changes the file at `path` after reading; may use the scratch folder at `folder`.
    std::function<bool(const std::string& path, const std::string& folder)> change;
};

bool Append(const std::string& path, const std::string& bytes) {
    return WriteBytes(path, ReadBytes(path) + bytes);
}

// In ReplacedBySameBytes and LinkRepointed the path opens another file with equal bytes, so
// comparing content would not notice. StillBeingCopied has no trailer before or after, only 500
// bytes that became 510. EmptyWhenRead and MissingWhenRead had no content when read, and the audio
// that has turned up since is left alone.
const ChangeCase CHANGE_CASES[] = {
    {"TrailerRewrittenByAnotherProgram", AUDIO + PEER,
     [](const std::string& path, const std::string&) {
         return WriteBytes(path, AUDIO + With(PEER, 3, "Other"));
     }},
    {"ReplacedBySameBytes", AUDIO + PEER,
     [](const std::string& path, const std::string& folder) {
         // The new file is made while the old one still exists, so it can't be given the same
         // inode number; rename then puts it at the path.
         return WriteBytes(folder + "/new", AUDIO + PEER) &&
                rename((folder + "/new").c_str(), path.c_str()) == 0;
     }},
    {"GrewATrailer", AUDIO,
     [](const std::string& path, const std::string&) { return Append(path, PEER); }},
    {"StillBeingCopied", AUDIO,
     [](const std::string& path, const std::string&) { return Append(path, "more audio"); }},
    {"CutDown", AUDIO + PEER,
     [](const std::string& path, const std::string&) { return truncate(path.c_str(), 10) == 0; }},
    {"EmptyWhenRead", "",
     [](const std::string& path, const std::string&) { return WriteBytes(path, AUDIO); }},
    {"MissingWhenRead", "<missing>",
     [](const std::string& path, const std::string&) { return WriteBytes(path, AUDIO); }},
    {"LinkRepointed", AUDIO + PEER,
     [](const std::string& path, const std::string& folder) {
         // The old file is removed before the last symlink call, which fails on a name that
         // exists.
         return WriteBytes(folder + "/a.mp3", AUDIO + PEER) &&
                WriteBytes(folder + "/b.mp3", AUDIO + PEER) &&
                symlink((folder + "/a.mp3").c_str(), (folder + "/link").c_str()) == 0 &&
                unlink(path.c_str()) == 0 &&
                symlink((folder + "/b.mp3").c_str(), path.c_str()) == 0;
     }},
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

// CheckedWriteTest is already a GoogleTest fixture, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class ChangedFileTest : public CheckedWriteTest,
                        public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangedFileTest, IsLeftExactlyAsItIs) {
    const std::string path = PathOf("track.mp3");
    // A marker, not content: no file is made, and the snapshot is read from a path where nothing
    // is.
    if (GetParam().before != "<missing>") {
        ASSERT_TRUE(WriteBytes(path, GetParam().before));
    }
    const CTrailerSnapshot read = ReadTrailerSnapshot(path.c_str());
    ASSERT_TRUE(GetParam().change(path, m_folder));
    const std::string changed = ReadBytes(path);
    const CRowWrite result = WriteTagCells(path.c_str(), read, Retitled(PEER));
    EXPECT_EQ(result.outcome, RowWriteOutcome::Failed);
    // On failure the caller gets back the snapshot it passed in, not one of the changed file.
    EXPECT_EQ(result.snapshot, read);
    EXPECT_EQ(ReadBytes(path), changed);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedFileTest, ::testing::ValuesIn(CHANGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckedWriteTest, TwoPathsOfOneFileWriteOnlyThroughTheFirst) {
    const std::string path = CreateFile("a.mp3", AUDIO + PEER);
    const std::string link = PathOf("b.mp3");
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    const CTrailerSnapshot first = ReadTrailerSnapshot(path.c_str());
    const CTrailerSnapshot second = ReadTrailerSnapshot(link.c_str());
    EXPECT_EQ(first.identity, second.identity);
    ASSERT_EQ(WriteTagCells(path.c_str(), first, Retitled(PEER)).outcome, RowWriteOutcome::Written);
    // Both paths still lead to one identity, so it is the trailer bytes that tell that `second` is
    // out of date. These cells carry the old title, and writing them would undo the first write.
    CTagCells stale = CellsOf(PEER);
    stale.artist = "Stale";
    EXPECT_EQ(WriteTagCells(link.c_str(), second, stale).outcome, RowWriteOutcome::Failed);
    EXPECT_EQ(ReadBytes(path), AUDIO + With(PEER, 3, "New" + std::string(27, ' ')));
}

} // namespace
