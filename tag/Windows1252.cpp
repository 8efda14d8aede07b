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

// The bytes that may follow a lead byte in a well-formed sequence: how many, and the range of the
// first of them (which rules out overlong forms, surrogates and code points past U+10FFFF); the
// others all lie in 0x80 to 0xBF.
struct Utf8Lead {
    int extra;
    int low, high;
};

std::optional<Utf8Lead> LeadOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return Utf8Lead{1, 0x80, 0xBF};
    if (lead >= 0xE0 && lead <= 0xEF)
        return Utf8Lead{2, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF};
    if (lead >= 0xF0 && lead <= 0xF4)
        return Utf8Lead{3, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF};
    return std::nullopt;
}

// Reads one UTF-8 character at `position` and moves past it. An ill-formed sequence gives nothing
// and moves past its longest well-formed start only (at least one byte), so that a cut-off
// character counts once and the next character is read again from a clean start.
std::optional<char32_t> ReadUtf8(const std::string& text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;
    const std::optional<Utf8Lead> form = LeadOf(lead);
    if (!form)
        return std::nullopt;
    char32_t codePoint = lead & (0x3F >> form->extra);
    for (int i = 0; i < form->extra; ++i, ++position) {
        if (position == text.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(text[position]);
        if (next < (i == 0 ? form->low : 0x80) || next > (i == 0 ? form->high : 0xBF))
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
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
