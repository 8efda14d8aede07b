// The Windows-1252 codec both ways on arbitrary bytes: field bytes decode to the characters that
// glibc's iconv gives them (not a table of the codec's own) and encode back to themselves; a text
// encodes to one byte per character (or per ill-formed piece) and back to itself exactly when
// nothing became "?"; the typing filter agrees with the encoder.

#include "tag/Windows1252.h"
#include "tests/tag/Windows1252Oracle.h"
#include "tests/tag/fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

std::size_t CharacterCount(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

void CheckBytesRoundTrip(const std::string& bytes) {
    const CString text = DecodeWindows1252(bytes.c_str());
    std::string expected;
    for (const char byte : bytes)
        expected += Windows1252Characters()[static_cast<unsigned char>(byte)];
    FUZZ_CHECK(text.Bytes() == expected);
    FUZZ_CHECK(CharacterCount(text.Bytes()) == bytes.size());
    FUZZ_CHECK(EncodeWindows1252(text) == bytes.c_str());
}

void CheckTextRoundTrip(const std::string& text) {
    const CString bytes = EncodeWindows1252(CString(text));
    FUZZ_CHECK(bytes.Bytes().size() <= text.size());
    // What the encoder gives is always held exactly.
    FUZZ_CHECK(EncodeWindows1252(DecodeWindows1252(bytes)) == bytes);
    const auto marks = [](const std::string& s) { return std::count(s.begin(), s.end(), '?'); };
    FUZZ_CHECK((DecodeWindows1252(bytes) == text.c_str()) == (marks(bytes.Bytes()) == marks(text)));
}

std::string Utf8Of(char32_t codePoint) {
    if (codePoint < 0x80)
        return std::string(1, static_cast<char>(codePoint));
    constexpr unsigned LEAD_BITS[] = {0, 0xC0, 0xE0, 0xF0};
    const int extra = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    std::string text(1, static_cast<char>(LEAD_BITS[extra] | (codePoint >> (6 * extra))));
    for (int i = extra - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | ((codePoint >> (6 * i)) & 0x3F));
    return text;
}

// The filter for typed characters says yes exactly when the encoder gives a byte other than "?".
void CheckFilterAgreesWithEncoder(char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint == '?' ||
        codePoint == 0)
        return;
    const CString bytes = EncodeWindows1252(CString(Utf8Of(codePoint)));
    FUZZ_CHECK(bytes.GetLength() == 1);
    FUZZ_CHECK(IsWindows1252Encodable(codePoint) == (bytes != "?"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(HasEveryWindows1252Character());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string zeroFree = input.substr(0, input.find('\0'));
    CheckBytesRoundTrip(zeroFree);
    CheckTextRoundTrip(zeroFree);
    if (size >= 4)
        CheckFilterAgreesWithEncoder(
            (char32_t{data[0]} << 16 | char32_t{data[1]} << 8 | char32_t{data[2]}) % 0x110000);
    return 0;
}
