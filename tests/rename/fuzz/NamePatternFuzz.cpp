// Name pattern expansion on arbitrary patterns and row texts.
//
// The expansion filters nothing: "/" and zero bytes in a name are refused later, by the rename.
// What it promises, and what is checked here, is that it never makes them: such a byte in a name
// comes from the pattern or a row text, exactly as any other byte does. Mapping "/" and the zero
// byte to another ordinary byte in the inputs maps them the same way in the name.

#include "rename/NamePattern.h"
#include "tests/tag/fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

constexpr int FIELD_COUNT = 7;
CString NameFields::*const ALL_FIELDS[FIELD_COUNT] = {
    &NameFields::track, &NameFields::title,   &NameFields::artist, &NameFields::album,
    &NameFields::year,  &NameFields::comment, &NameFields::genre,
};

CString Expand(const CString& pattern, const NameFields& fields) {
    CString name("unchanged");
    const bool expanded = ExpandNamePattern(pattern, fields, name);
    FUZZ_CHECK(expanded == !IsPatternTooLong(pattern));
    FUZZ_CHECK(expanded || name.IsEmpty());
    return name;
}

bool Contains(const CString& text, char byte) {
    return text.Bytes().find(byte) != std::string::npos;
}

// "/" and the zero byte become "X", which is no parameter letter either.
CString Ordinary(const CString& text) {
    std::string bytes = text.Bytes();
    std::replace(bytes.begin(), bytes.end(), '/', 'X');
    std::replace(bytes.begin(), bytes.end(), '\0', 'X');
    return CString(bytes);
}

void CheckNoSeparatorIsMade(const CString& pattern, const NameFields& fields, const CString& name) {
    NameFields ordinary;
    for (const auto field : ALL_FIELDS)
        ordinary.*field = Ordinary(fields.*field);
    FUZZ_CHECK(Expand(Ordinary(pattern), ordinary) == Ordinary(name));
    for (const char byte : {'/', '\0'}) {
        const bool inTexts = std::any_of(std::begin(ALL_FIELDS), std::end(ALL_FIELDS),
                                         [&](auto field) { return Contains(fields.*field, byte); });
        FUZZ_CHECK(!Contains(name, byte) || Contains(pattern, byte) || inTexts);
    }
}

// Bytes before the first "%" are copied as they are, whatever follows.
void CheckLiteralPrefix(const CString& pattern, const NameFields& fields, const CString& name) {
    if (IsPatternTooLong(pattern))
        return;
    const int percent = pattern.Find('%');
    const CString literal = percent < 0 ? pattern : pattern.Left(percent);
    FUZZ_CHECK(name.Left(literal.GetLength()) == literal);
    FUZZ_CHECK(Expand(pattern.Mid(literal.GetLength()), fields) == name.Mid(literal.GetLength()));
}

// The expansion as the program's name parameters are documented to the user, written here without
// the program's parameter table: a wrong letter, field or padding width shows.
CString ModelReplacement(char letter, const NameFields& fields) {
    switch (letter) {
    case 'n':
        return fields.track.GetLength() >= 2   ? fields.track
               : fields.track.GetLength() == 1 ? "0" + fields.track
                                               : CString("00");
    case 't':
        return fields.title;
    case 'a':
        return fields.artist;
    case 'l':
        return fields.album;
    case 'y':
        return fields.year;
    case 'c':
        return fields.comment;
    case 'g':
        return fields.genre;
    case '%':
        return "%";
    default:
        return "";
    }
}

CString ModelExpansion(const std::string& pattern, const NameFields& fields) {
    CString name;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size())
            name += pattern[i];
        else
            name += ModelReplacement(pattern[++i], fields);
    }
    return name;
}

// The whole pattern, and each parameter letter alone, against the model.
void CheckAgainstModel(const CString& pattern, const NameFields& fields, const CString& name) {
    if (!IsPatternTooLong(pattern))
        FUZZ_CHECK(name == ModelExpansion(pattern.Bytes(), fields));
    for (const char letter : std::string("ntalycg%NTx")) {
        const std::string alone = std::string("%") + letter;
        FUZZ_CHECK(Expand(CString(alone), fields) == ModelExpansion(alone, fields));
    }
    FUZZ_CHECK(Expand("%", fields) == "%");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    NameFields fields;
    for (const auto field : ALL_FIELDS)
        fields.*field = CString(provider.ConsumeRandomLengthString(64));
    const CString pattern(provider.ConsumeRemainingBytesAsString());
    const CString name = Expand(pattern, fields);
    CheckNoSeparatorIsMade(pattern, fields, name);
    CheckLiteralPrefix(pattern, fields, name);
    CheckAgainstModel(pattern, fields, name);
    return 0;
}
