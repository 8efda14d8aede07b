// The record's setters, getters and genre lookups on arbitrary texts, in arbitrary order, against
// a plain model of what the record must hold; the record then renders and parses back.

#include "tests/tag/fuzz/FuzzCheck.h"
#include "tests/tag/fuzz/TagProperties.h"

#include <cstdint>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

// A text may hold zero bytes; the setters see it up to the first.
void SetText(CId3Tag& tag, RecordTexts& model, const TextField& f, const std::string& text) {
    const std::string seen = text.c_str();
    const bool taken = (tag.*f.set)(text.c_str());
    FUZZ_CHECK(taken == (seen.size() < TAG_TEXT_SIZE));
    if (taken)
        model.*f.text = seen;
    // The getter copies the terminator and nothing beyond it.
    char buffer[TAG_TEXT_SIZE + 1];
    std::memset(buffer, 'x', sizeof buffer);
    (tag.*f.get)(buffer);
    const std::size_t length = (model.*f.text).size();
    FUZZ_CHECK(buffer[length] == '\0' && buffer[length + 1] == 'x');
}

// A name gives its table number when it is a table name, else no genre.
void SetGenre(CId3Tag& tag, RecordTexts& model, const std::string& name) {
    const int number = CId3Tag::GenreNameToNumber(name.c_str());
    FUZZ_CHECK((number >= 0 && number < GENRE_COUNT) || number == GENRE_NONE);
    if (number != GENRE_NONE)
        FUZZ_CHECK(g_genreNames[number] == name.c_str());
    tag.SetGenreByName(name.c_str());
    model.genre = number == GENRE_NONE ? "(none)" : name.c_str();
}

void CheckNumberToName(int number) {
    const CString name = CId3Tag::GenreNumberToName(number);
    const bool named = number >= 0 && number < GENRE_COUNT;
    const CString other(number == GENRE_NONE ? "(none)" : "?");
    FUZZ_CHECK(name == (named ? g_genreNames[number] : other));
    FUZZ_CHECK(CId3Tag::GenreNameToNumber(name) == (named ? number : GENRE_NONE));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    CId3Tag tag;
    RecordTexts model;
    FUZZ_CHECK(TextsOf(tag) == model);
    while (provider.remaining_bytes() > 0) {
        const int operation = provider.ConsumeIntegralInRange(0, 7);
        if (operation < 5)
            SetText(tag, model, TEXT_FIELDS[operation], provider.ConsumeRandomLengthString(300));
        else if (operation == 5)
            SetGenre(tag, model, provider.ConsumeRandomLengthString(20));
        else if (operation == 6)
            CheckNumberToName(provider.ConsumeIntegral<int>());
        else {
            tag.Clear();
            model = RecordTexts();
        }
        FUZZ_CHECK(TextsOf(tag) == model);
    }
    CheckRenderParsesBack(tag);
    return 0;
}
