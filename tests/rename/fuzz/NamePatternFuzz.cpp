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

// "%" and one character. (CString + char would add to the pointer that CString converts to.)
CString PercentThen(char letter) {
    CString pattern("%");
    pattern += letter;
    return pattern;
}

// Each parameter alone gives its row text padded with "0" (or its own letter); every other
// character after "%" gives nothing.
void CheckParameters(const NameFields& fields, unsigned char other) {
    for (const NameParameter& parameter : NAME_PARAMETERS) {
        CString expected;
        if (parameter.field == nullptr) {
            expected += parameter.letter;
        } else {
            const CString& text = fields.*parameter.field;
            for (int fill = text.GetLength(); fill < parameter.minWidth; ++fill)
                expected += '0';
            expected += text;
        }
        FUZZ_CHECK(Expand(PercentThen(parameter.letter), fields) == expected);
    }
    const bool isParameter = std::any_of(
        NAME_PARAMETERS.begin(), NAME_PARAMETERS.end(),
        [other](const NameParameter& p) { return p.letter == static_cast<char>(other); });
    if (!isParameter)
        FUZZ_CHECK(Expand(PercentThen(static_cast<char>(other)), fields).IsEmpty());
    FUZZ_CHECK(Expand("%", fields) == "%");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    NameFields fields;
    for (const auto field : ALL_FIELDS)
        fields.*field = CString(provider.ConsumeRandomLengthString(64));
    const auto other = provider.ConsumeIntegral<unsigned char>();
    const CString pattern(provider.ConsumeRemainingBytesAsString());
    const CString name = Expand(pattern, fields);
    CheckNoSeparatorIsMade(pattern, fields, name);
    CheckLiteralPrefix(pattern, fields, name);
    CheckParameters(fields, other);
    return 0;
}
