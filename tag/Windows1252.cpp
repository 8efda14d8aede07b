#include "tag/Windows1252.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Bytes 0x80 to 0x9F, the only ones that differ from ISO-8859-1 (where byte value = code point).
constexpr char32_t HIGH_CONTROL_BYTES[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};
constexpr unsigned FIRST_HIGH_CONTROL = 0x80;
constexpr unsigned END_HIGH_CONTROL = FIRST_HIGH_CONTROL + std::size(HIGH_CONTROL_BYTES);

char32_t CodePointOfByte(unsigned char byte) {
    if (byte >= FIRST_HIGH_CONTROL && byte < END_HIGH_CONTROL)
        return HIGH_CONTROL_BYTES[byte - FIRST_HIGH_CONTROL];
    return byte;
}

std::optional<unsigned char> ByteOfCodePoint(char32_t codePoint) {
    if (codePoint < FIRST_HIGH_CONTROL || (codePoint >= END_HIGH_CONTROL && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    const auto* found =
        std::find(std::begin(HIGH_CONTROL_BYTES), std::end(HIGH_CONTROL_BYTES), codePoint);
    if (found == std::end(HIGH_CONTROL_BYTES))
        return std::nullopt;
    return static_cast<unsigned char>(FIRST_HIGH_CONTROL +
                                      (found - std::begin(HIGH_CONTROL_BYTES)));
}

// Windows-1252 characters all lie below U+10000: one to three bytes.
void AppendUtf8(CString& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
    } else {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
}

// Reads one UTF-8 character at `position` and moves past it. An invalid sequence (bad lead or
// continuation byte, overlong form, surrogate, beyond U+10FFFF, cut off) gives nothing and moves
// past its first byte only, so that the next character is read again from a clean start.
std::optional<char32_t> ReadUtf8(const std::string& text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || lead > 0xF4 || position + extra > text.size())
        return std::nullopt;
    char32_t codePoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < SMALLEST[extra] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    position += extra;
    return codePoint;
}

} // namespace

CString DecodeWindows1252(const char* bytes) {
    CString text;
    for (const char* byte = bytes; *byte != '\0'; ++byte)
        AppendUtf8(text, CodePointOfByte(static_cast<unsigned char>(*byte)));
    return text;
}

CString EncodeWindows1252(const CString& utf8) {
    const std::string& text = utf8.Bytes();
    CString bytes;
    for (std::size_t position = 0; position < text.size();) {
        const auto codePoint = ReadUtf8(text, position);
        const auto byte = codePoint ? ByteOfCodePoint(*codePoint) : std::nullopt;
        bytes += byte ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

bool IsWindows1252Encodable(char32_t codePoint) {
    return ByteOfCodePoint(codePoint).has_value();
}
