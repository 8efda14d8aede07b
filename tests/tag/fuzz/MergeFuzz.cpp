// Writing a row's texts over what its file held, on random trailers and random edits, checked
// against a model of its own: the field bytes, the reading of a field and the characters of the
// bytes come from here and from iconv, not from the code under test.
//
// Every field whose cell still shows what its bytes read as keeps those bytes; a changed field
// holds exactly its new bytes, space padded or cut (a comment of up to 28 bytes in front of an
// ID3v1.1 track byte, which stays); an unchanged record gives back the original 128 bytes, and
// its file is not written.

#include "tag/GenreTable.h"
#include "tag/TagWrite.h"
#include "tests/tag/Windows1252Oracle.h"
#include "tests/tag/fuzz/FuzzCheck.h"
#include "tests/tag/fuzz/TagProperties.h"

#include <algorithm>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

const std::string AUDIO = "\xFF\xFB audio";

std::string Utf8Of(const std::string& windows1252) {
    std::string text;
    for (const char byte : windows1252)
        text += Windows1252Characters()[static_cast<unsigned char>(byte)];
    return text;
}

std::string FieldBytes(const std::string& trailer, TrailerField field) {
    return trailer.substr(static_cast<std::size_t>(field.offset),
                          static_cast<std::size_t>(field.width));
}

std::string GenreNameOf(unsigned char byte) {
    return byte < GENRE_COUNT ? g_genreNames[byte].Bytes() : "(none)";
}

int GenreNumberOf(const std::string& name) {
    for (int number = 0; number < GENRE_COUNT; ++number) {
        if (g_genreNames[number] == name.c_str())
            return number;
    }
    return GENRE_NONE;
}

bool HasTrack(const std::string& trailer) {
    return trailer[125] == '\0' && trailer[126] != '\0';
}

// A row's cells: each text as read from `trailer`, or the new Windows-1252 bytes of an edit.
struct Edits {
    std::string bytes[5]; // the field's new bytes, or what it reads as when not edited
    CTagCells cells;
};

Edits MakeEdits(FuzzedDataProvider& provider, const std::string& trailer) {
    Edits edits;
    for (int i = 0; i < 5; ++i) {
        std::string bytes = ReadAsText(FieldBytes(trailer, TEXT_FIELDS[i].field));
        if (provider.ConsumeBool()) {
            bytes = provider.ConsumeRandomLengthString(40);
            std::replace(bytes.begin(), bytes.end(), '\0', 'z'); // cells hold no zero byte
        }
        edits.bytes[i] = bytes;
        edits.cells.*TEXT_FIELDS[i].cell = CString(Utf8Of(bytes));
    }
    const auto genre = provider.ConsumeIntegral<unsigned char>();
    const char* const others[] = {"(none)", "?", "Not a genre"};
    edits.cells.genre = genre < GENRE_COUNT       ? g_genreNames[genre]
                        : genre < GENRE_COUNT + 3 ? CString(others[genre - GENRE_COUNT])
                                                  : CString(GenreNameOf(trailer[127]));
    return edits;
}

// What the model says the merge of `edits` over `read` ("" for none) must give.
std::string Expected(const std::string& read, const Edits& edits) {
    std::string expected = read.empty() ? "TAG" + std::string(125, ' ') : read;
    for (int i = 0; i < 5; ++i) {
        const TrailerField field = TEXT_FIELDS[i].field;
        const std::string readText = read.empty() ? "" : ReadAsText(FieldBytes(read, field));
        if (!read.empty() && Utf8Of(edits.bytes[i]) == Utf8Of(readText))
            continue;
        std::string written = WrittenAs(edits.bytes[i], field.width);
        const bool keepsTrack = field.offset == TRAILER_COMMENT.offset && !read.empty() &&
                                HasTrack(read) && edits.bytes[i].size() <= 28;
        if (keepsTrack)
            written = WrittenAs(edits.bytes[i], 28) + '\0' + read[126];
        expected.replace(static_cast<std::size_t>(field.offset), written.size(), written);
    }
    const std::string genre = edits.cells.genre.Bytes();
    if (read.empty() || genre != GenreNameOf(read[127]))
        expected[127] = static_cast<char>(GenreNumberOf(genre));
    return expected;
}

std::string StringOf(const TrailerBytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Through the real file: an unchanged record is not written, a changed one is, in place.
void CheckFile(const std::string& read, const std::string& expected, const CTagCells& cells) {
    WriteScratchFile(AUDIO + read);
    const CTrailerSnapshot snapshot = ReadTrailerSnapshot(ScratchPath());
    const CRowWrite result = WriteTagCells(ScratchPath(), snapshot, cells);
    const bool unchanged = expected == read;
    FUZZ_CHECK(result.outcome ==
               (unchanged ? RowWriteOutcome::Unchanged : RowWriteOutcome::Written));
    FUZZ_CHECK(ScratchFileContents() == AUDIO + expected);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(HasEveryWindows1252Character());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const bool hasTrailer = provider.ConsumeBool();
    std::string read = provider.ConsumeBytesAsString(TRAILER_SIZE);
    read.resize(TRAILER_SIZE, '\0');
    read.replace(0, 3, "TAG");
    const Edits edits = MakeEdits(provider, read);
    if (!hasTrailer)
        read.clear();

    TrailerBytes readBytes{};
    std::copy(read.begin(), read.end(), readBytes.begin());
    const std::string merged =
        StringOf(MergeTrailer(hasTrailer ? &readBytes : nullptr, edits.cells));
    const std::string expected = Expected(read, edits);
    FUZZ_CHECK(merged == expected);
    CheckFile(read, expected, edits.cells);
    return 0;
}
