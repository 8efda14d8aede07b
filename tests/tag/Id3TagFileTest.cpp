// Reading and writing trailers of real files, compared byte for byte.

#include "tag/Id3Tag.h"
#include "tests/tag/TagFileFixture.h"

#include <string>

namespace {

const std::string AUDIO(1000, '\x55');

// The defaults describe a cleared tag, so {} in a table row means empty texts and no genre, and a
// row can name just the fields it sets.
struct Texts {
    std::string title{}, artist{}, album{}, year{}, comment{}, genre = "(none)";
};

Texts TextsOf(const CId3Tag& tag) {
    // The five text getters share one signature and fill a caller's buffer, so a member pointer
    // selects among them; the genre comes back as a string object and is read separately.
    const auto text = [&tag](void (CId3Tag::*get)(char*) const) {
        char buffer[TAG_TEXT_SIZE];
        (tag.*get)(buffer);
        return std::string(buffer);
    };
    return {text(&CId3Tag::GetTitle), text(&CId3Tag::GetArtist),  text(&CId3Tag::GetAlbum),
            text(&CId3Tag::GetYear),  text(&CId3Tag::GetComment), tag.GetGenreName().Bytes()};
}

void ExpectTexts(const Texts& actual, const Texts& expected) {
    EXPECT_EQ(actual.title, expected.title);
    EXPECT_EQ(actual.artist, expected.artist);
    EXPECT_EQ(actual.album, expected.album);
    EXPECT_EQ(actual.year, expected.year);
    EXPECT_EQ(actual.comment, expected.comment);
    EXPECT_EQ(actual.genre, expected.genre);
}

void SetTexts(CId3Tag& tag, const Texts& texts) {
    tag.SetTitle(texts.title.c_str());
    tag.SetArtist(texts.artist.c_str());
    tag.SetAlbum(texts.album.c_str());
    tag.SetYear(texts.year.c_str());
    tag.SetComment(texts.comment.c_str());
    tag.SetGenreByName(texts.genre.c_str());
}

// These texts are not empty and differ from the ones Tagged writes, so a refused read that clears
// or partly overwrites the tag shows up.
const Texts UNTOUCHED{"keep", "these", "texts", "2000", "as they are", "Polka"};

// A comment of 28 bytes, a zero byte at trailer offset 125 and track number 7 at 126.
const std::string VERSION11_COMMENT = std::string(28, 'c') + '\0' + '\x07';

// Gives the raw fields of a trailer, while TaggedTexts gives the texts expected from reading it.
// Their defaults must change together: genre byte 17 here is "Rock" there.
TrailerFields Tagged(std::string title, std::string comment = "Note", unsigned char genre = 17) {
    return {"TAG", std::move(title), "Artist", "Album", "1999", std::move(comment), genre};
}

Texts TaggedTexts(std::string title, std::string comment = "Note", std::string genre = "Rock") {
    return {std::move(title), "Artist", "Album", "1999", std::move(comment), std::move(genre)};
}

// A row that expects false can leave out texts, which then demands that the tag keeps what it held
// before. With create false the path is left without a file.
struct ReadCase {
    const char* name;
    std::string bytes;
    bool result;
    Texts texts = UNTOUCHED;
    bool create = true;
};

// Trailing spaces are dropped when they run to the end of the field: "Text" and 26 spaces fill all
// 30 bytes and read as "Text", but the space in "Text " stays because zero bytes follow it. Genre
// bytes 80 and 128 read as "(none)", although GenreNumberToName gives "?" for those numbers.
const ReadCase READ_CASES[] = {
    {"ExactlyOneTrailer", RawTrailer(Tagged("Song")), true, TaggedTexts("Song")},
    {"AudioThenTrailer", AUDIO + RawTrailer(Tagged("Song")), true, TaggedTexts("Song")},
    {"OneByteTooShort", RawTrailer(Tagged("Song")).substr(1), false},
    {"EmptyFile", "", false},
    {"MissingFile", "", false, UNTOUCHED, false},
    {"LowerCaseMarker", AUDIO + RawTrailer({.marker = "tag", .title = "Song"}), false},
    {"SpacesUpToFieldEnd", RawTrailer(Tagged("Text" + std::string(26, ' '))), true,
     TaggedTexts("Text")},
    {"SpaceBeforeZeroBytesStays", RawTrailer(Tagged("Text ")), true, TaggedTexts("Text ")},
    {"ThirtySpaces", RawTrailer(Tagged(std::string(30, ' '))), true, TaggedTexts("")},
    {"ThirtyLettersNoTerminator", RawTrailer(Tagged(std::string(30, 'x'))), true,
     TaggedTexts(std::string(30, 'x'))},
    {"GenreByte0", RawTrailer(Tagged("S", "Note", 0)), true, TaggedTexts("S", "Note", "Blues")},
    {"GenreByte79", RawTrailer(Tagged("S", "Note", 79)), true,
     TaggedTexts("S", "Note", "Hard Rock")},
    {"GenreByte80", RawTrailer(Tagged("S", "Note", 80)), true, TaggedTexts("S", "Note", "(none)")},
    {"GenreByte128", RawTrailer(Tagged("S", "Note", 128)), true,
     TaggedTexts("S", "Note", "(none)")},
    {"GenreByte255", RawTrailer(Tagged("S", "Note", 255)), true,
     TaggedTexts("S", "Note", "(none)")},
    {"TrackByteOfVersion11Ignored", RawTrailer(Tagged("S", VERSION11_COMMENT)), true,
     TaggedTexts("S", std::string(28, 'c'))},
};

class ReadFromFileTest : public TagFileTest {};

TEST_F(ReadFromFileTest, Cases) {
    for (const ReadCase& c : READ_CASES) {
        SCOPED_TRACE(c.name);
        const std::string path = c.create ? CreateFile(c.name, c.bytes) : PathOf(c.name);
        CId3Tag tag;
        SetTexts(tag, UNTOUCHED);
        EXPECT_EQ(tag.ReadFromFile(path.c_str()), c.result);
        ExpectTexts(TextsOf(tag), c.texts);
        // Reading a missing file must not create it.
        EXPECT_EQ(Exists(path), c.create);
    }
}

struct WriteCase {
    const char* name;
    std::string before;
    Texts texts;
    std::string after;
};

// A cleared tag as bytes: 3 for the marker, 124 spaces and the genre byte 0xFF make 128.
const std::string CLEARED_IMAGE = "TAG" + std::string(124, ' ') + "\xFF";
// A cut after 30 bytes falls right behind the two spaces, so the stored title ends in spaces and
// the "u" letters are lost.
const std::string TITLE_OF_FORTY = std::string(28, 't') + "  " + std::string(10, 'u');

// Written fields are padded with spaces, hence the ' ' given to RawTrailer; the row where all
// texts are cut needs no padding, as its fields are full. A file whose last 128 bytes do not start
// with "TAG" keeps them and grows by 128, as does one of 127 bytes.
const WriteCase WRITE_CASES[] = {
    {"ClearedRecordImage", AUDIO, {}, AUDIO + CLEARED_IMAGE},
    {"ExactlyOneTrailerStays128", RawTrailer(Tagged("Old")), TaggedTexts("New"),
     RawTrailer(Tagged("New"), ' ')},
    {"ReplacesTrailerAfterAudio", AUDIO + RawTrailer(Tagged("Old", "", 3)), TaggedTexts("New"),
     AUDIO + RawTrailer(Tagged("New"), ' ')},
    {"AppendsTo127Bytes", std::string(127, 'a'), {}, std::string(127, 'a') + CLEARED_IMAGE},
    {"AppendsAfterLowerCaseMarker",
     AUDIO + RawTrailer({.marker = "tag"}),
     {},
     AUDIO + RawTrailer({.marker = "tag"}) + CLEARED_IMAGE},
    {"YearOfTwoPadded", AUDIO, {.year = "99"}, AUDIO + RawTrailer({.year = "99"}, ' ')},
    {"YearOfSixCut", AUDIO, {.year = "199912"}, AUDIO + RawTrailer({.year = "1999"}, ' ')},
    {"TitleOfFortyCut",
     AUDIO,
     {.title = TITLE_OF_FORTY},
     AUDIO + RawTrailer({.title = TITLE_OF_FORTY.substr(0, 30)}, ' ')},
    {"LongTextsAllCut",
     AUDIO,
     {std::string(31, 'a'), std::string(31, 'b'), std::string(31, 'c'), "12345",
      std::string(31, 'd'), "Hard Rock"},
     AUDIO + RawTrailer({"TAG", std::string(30, 'a'), std::string(30, 'b'), std::string(30, 'c'),
                         "1234", std::string(30, 'd'), 79})},
};

class WriteToFileTest : public TagFileTest {};

TEST_F(WriteToFileTest, Cases) {
    for (const WriteCase& c : WRITE_CASES) {
        SCOPED_TRACE(c.name);
        const std::string path = CreateFile(c.name, c.before);
        CId3Tag tag;
        SetTexts(tag, c.texts);
        EXPECT_TRUE(tag.WriteToFile(path.c_str()));
        EXPECT_EQ(ReadBytes(path), c.after);
        // Cutting applies to the bytes in the file: after the write the tag itself still gives the
        // full title of 40 bytes.
        ExpectTexts(TextsOf(tag), c.texts);
    }
}

// The lower-case trailer is not recognised, so the first write appends and makes 1000 + 128 + 128
// = 1256 bytes. The second finds the "TAG" just written and replaces it, leaving the size as it
// is.
TEST_F(WriteToFileTest, SecondWriteReplacesAppendedTrailer) {
    const std::string path = CreateFile("song.mp3", AUDIO + RawTrailer({.marker = "tag"}));
    CId3Tag tag;
    SetTexts(tag, TaggedTexts("First"));
    ASSERT_TRUE(tag.WriteToFile(path.c_str()));
    SetTexts(tag, TaggedTexts("Second"));
    ASSERT_TRUE(tag.WriteToFile(path.c_str()));
    EXPECT_EQ(ReadBytes(path),
              AUDIO + RawTrailer({.marker = "tag"}) + RawTrailer(Tagged("Second"), ' '));
}

TEST_F(WriteToFileTest, TitleOfFortyReadsBackAsItsFirstThirtyLessSpaces) {
    const std::string path = CreateFile("song.mp3", AUDIO);
    CId3Tag written;
    written.SetTitle(TITLE_OF_FORTY.c_str());
    ASSERT_TRUE(written.WriteToFile(path.c_str()));
    CId3Tag read;
    ASSERT_TRUE(read.ReadFromFile(path.c_str()));
    // The file holds 28 letters and 2 spaces; reading drops those spaces, so 28 letters come back.
    ExpectTexts(TextsOf(read), {.title = std::string(28, 't')});
}

// Reading ends the comment at its zero byte, so the track number behind it never reaches the tag
// and writing back cannot restore it.
TEST_F(WriteToFileTest, WritingBackVersion11TrailerTurnsTrackBytesIntoSpaces) {
    const std::string path =
        CreateFile("song.mp3", AUDIO + RawTrailer(Tagged("S", VERSION11_COMMENT)));
    CId3Tag tag;
    ASSERT_TRUE(tag.ReadFromFile(path.c_str()));
    ASSERT_TRUE(tag.WriteToFile(path.c_str()));
    const std::string after = ReadBytes(path);
    EXPECT_EQ(after, AUDIO + RawTrailer(Tagged("S", std::string(28, 'c')), ' '));
    // The comment field starts at offset 3 + 30 + 30 + 30 + 4 = 97, so its 28 letters end before
    // 125, and 125 and 126 are its last two bytes, just ahead of the genre byte.
    EXPECT_EQ(after.substr(AUDIO.size() + 125, 2), "  ");
}

// An empty file is refused, unlike the short one of 127 bytes that gets a trailer appended, and
// writing to a missing path must not create a file.
TEST_F(WriteToFileTest, EmptyAndMissingFilesGetNoTag) {
    const std::string empty = CreateFile("empty.mp3", "");
    const std::string missing = PathOf("missing.mp3");
    CId3Tag tag;
    EXPECT_FALSE(tag.WriteToFile(empty.c_str()));
    EXPECT_FALSE(tag.WriteToFile(missing.c_str()));
    EXPECT_EQ(ReadBytes(empty), "");
    EXPECT_FALSE(Exists(missing));
}

} // namespace
