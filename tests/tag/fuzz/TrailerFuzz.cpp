// Trailer parsing and rendering on arbitrary bytes: the first 128 bytes of the input as a trailer
// block, and the whole input as a file's contents read and written through the real file access.

#include "tests/tag/fuzz/FuzzCheck.h"
#include "tests/tag/fuzz/TagProperties.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// A record that parsing must leave alone when it fails.
CId3Tag Untouched() {
    CId3Tag tag;
    tag.SetTitle("untouched");
    tag.SetGenreByName("Polka");
    return tag;
}

// Parses the block and checks the record against the block's bytes, then renders it back.
// Gives whether the block had the marker.
bool CheckBlock(const TrailerBytes& block, CId3Tag& tag) {
    const RecordTexts before = TextsOf(tag);
    const bool parsed = tag.ParseTrailer(block);
    FUZZ_CHECK(parsed == (std::memcmp(block.data(), "TAG", 3) == 0));
    if (!parsed) {
        FUZZ_CHECK(TextsOf(tag) == before);
        return false;
    }
    RecordTexts expected;
    for (const TextField& f : TEXT_FIELDS)
        expected.*f.text = ReadAsText(std::string(block.data() + f.field.offset, f.field.width));
    const auto genre = static_cast<unsigned char>(block[TRAILER_GENRE.offset]);
    expected.genre = CId3Tag::GenreNumberToName(genre < GENRE_COUNT ? genre : GENRE_NONE).Bytes();
    FUZZ_CHECK(TextsOf(tag) == expected);
    CheckRenderParsesBack(tag);
    return true;
}

TrailerBytes LastTrailer(const std::string& bytes) {
    TrailerBytes block;
    std::memcpy(block.data(), bytes.data() + bytes.size() - TRAILER_SIZE, TRAILER_SIZE);
    return block;
}

// Reads and writes the bytes as a file: reading finds exactly the last 128 bytes when they begin
// with the marker; writing keeps every byte before the trailer and ends the file with the record.
void CheckFile(const std::string& bytes, const CId3Tag& record) {
    WriteScratchFile(bytes);
    const bool hasTrailer =
        bytes.size() >= TRAILER_SIZE && bytes.compare(bytes.size() - TRAILER_SIZE, 3, "TAG") == 0;
    CId3Tag read = Untouched();
    FUZZ_CHECK(read.ReadFromFile(ScratchPath()) == hasTrailer);
    CId3Tag expected = Untouched();
    if (hasTrailer)
        expected.ParseTrailer(LastTrailer(bytes));
    FUZZ_CHECK(TextsOf(read) == TextsOf(expected));

    FUZZ_CHECK(record.WriteToFile(ScratchPath()) == !bytes.empty());
    if (bytes.empty()) {
        FUZZ_CHECK(ScratchFileContents().empty());
        return;
    }
    const TrailerBytes rendered = CheckRenderParsesBack(record);
    const std::string kept = bytes.substr(0, bytes.size() - (hasTrailer ? TRAILER_SIZE : 0));
    FUZZ_CHECK(ScratchFileContents() == kept + std::string(rendered.begin(), rendered.end()));
    CId3Tag back;
    FUZZ_CHECK(back.ReadFromFile(ScratchPath()));
    CId3Tag parsed;
    parsed.ParseTrailer(rendered);
    FUZZ_CHECK(TextsOf(back) == TextsOf(parsed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TrailerBytes block{};
    std::memcpy(block.data(), bytes.data(), std::min<std::size_t>(size, TRAILER_SIZE));
    CId3Tag record = Untouched();
    if (!CheckBlock(block, record)) {
        // The same bytes with the marker give the record to write, so that it varies too.
        std::memcpy(block.data(), "TAG", 3);
        CheckBlock(block, record);
    }
    CheckFile(bytes, record);
    return 0;
}
