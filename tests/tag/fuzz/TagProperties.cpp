/*
 * Holds the expectations that tag records are checked against, and the scratch file. One table
 * ties each text's place in a trailer to its model member, setter, getter and cell, so the checks
 * can loop over it. What a field should read as or hold is worked out with plain string
 * operations, apart from the record's own parsing and rendering. Reading and writing the scratch
 * file both go through the function that creates it.
 */
#include "tests/tag/fuzz/TagProperties.h"

#include "tests/tag/fuzz/FuzzCheck.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string g_scratchPath;

// Runs at exit; the path string was constructed before the registration, so it is still alive
// here.
void RemoveScratchFile() {
    unlink(g_scratchPath.c_str());
}

} // namespace

const TextField TEXT_FIELDS[5] = {
    {TRAILER_TITLE, &RecordTexts::title, &CId3Tag::SetTitle, &CId3Tag::GetTitle, &CTagCells::title},
    {TRAILER_ARTIST, &RecordTexts::artist, &CId3Tag::SetArtist, &CId3Tag::GetArtist,
     &CTagCells::artist},
    {TRAILER_ALBUM, &RecordTexts::album, &CId3Tag::SetAlbum, &CId3Tag::GetAlbum, &CTagCells::album},
    {TRAILER_YEAR, &RecordTexts::year, &CId3Tag::SetYear, &CId3Tag::GetYear, &CTagCells::year},
    {TRAILER_COMMENT, &RecordTexts::comment, &CId3Tag::SetComment, &CId3Tag::GetComment,
     &CTagCells::comment},
};

RecordTexts TextsOf(const CId3Tag& tag) {
    RecordTexts texts;
    for (const TextField& f : TEXT_FIELDS) {
        char buffer[TAG_TEXT_SIZE];
        (tag.*f.get)(buffer);
        texts.*f.text = buffer;
    }
    texts.genre = tag.GetGenreName().Bytes();
    return texts;
}

std::string ReadAsText(std::string fieldBytes) {
    // For a field of spaces alone, npos + 1 wraps to 0 and everything goes. Spaces in front of a
    // zero byte stay.
    fieldBytes.erase(fieldBytes.find_last_not_of(' ') + 1);
    return fieldBytes.substr(0, fieldBytes.find('\0'));
}

std::string WrittenAs(const std::string& text, int width) {
    // With width 4, "ab" gives "ab" and two spaces, and "abcdef" gives "abcd".
    return (text + std::string(static_cast<std::size_t>(width), ' ')).substr(0, width);
}

TrailerBytes CheckRenderParsesBack(const CId3Tag& tag) {
    const RecordTexts texts = TextsOf(tag);
    TrailerBytes bytes;
    // Neither a space nor zero, so a text byte that rendering skips shows up below.
    bytes.fill('\x01');
    tag.RenderTrailer(bytes);
    FUZZ_CHECK(HasTrailerMarker(bytes));
    RecordTexts expected = texts;
    for (const TextField& f : TEXT_FIELDS) {
        const std::string written(bytes.data() + f.field.offset, f.field.width);
        FUZZ_CHECK(written == WrittenAs(texts.*f.text, f.field.width));
        // A text longer than its field comes back cut, so the expectation comes from the bytes.
        expected.*f.text = ReadAsText(written);
    }
    const int genre = CId3Tag::GenreNameToNumber(texts.genre.c_str());
    FUZZ_CHECK(static_cast<unsigned char>(bytes[TRAILER_GENRE.offset]) == genre);
    CId3Tag back;
    FUZZ_CHECK(back.ParseTrailer(bytes));
    FUZZ_CHECK(TextsOf(back) == expected);
    return bytes;
}

const char* ScratchPath() {
    if (g_scratchPath.empty()) {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern = std::string(folder != nullptr ? folder : "/tmp") + "/tagfuzz.XXXXXX";
        // Replaces the X's in place, so the pattern then holds the real path.
        const int descriptor = mkstemp(pattern.data());
        FUZZ_CHECK(descriptor >= 0);
        close(descriptor);
        g_scratchPath = pattern;
        std::atexit(RemoveScratchFile);
    }
    return g_scratchPath.c_str();
}

void WriteScratchFile(const std::string& bytes) {
    std::ofstream(ScratchPath(), std::ios::binary | std::ios::trunc) << bytes;
}

std::string ScratchFileContents() {
    std::ifstream file(ScratchPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
