// The Windows-1252 codec between field bytes and UTF-8 texts.

#include "tag/Windows1252.h"
#include "tests/tag/Windows1252Oracle.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

int CharacterCount(const CString& utf8) {
    int count = 0;
    for (const char byte : utf8.Bytes())
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// Byte 0 ends a field's text, so it never reaches the codec.
TEST(Windows1252Test, EveryByteIsOneDistinctCharacterAndRoundTrips) {
    std::set<std::string> decoded;
    std::string allBytes;
    for (int value = 1; value < 256; ++value) {
        const char bytes[] = {static_cast<char>(value), '\0'};
        SCOPED_TRACE(value);
        const CString text = DecodeWindows1252(bytes);
        EXPECT_EQ(CharacterCount(text), 1);
        EXPECT_EQ(EncodeWindows1252(text), bytes);
        decoded.insert(text.Bytes());
        allBytes += bytes[0];
    }
    EXPECT_EQ(decoded.size(), 255u);
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(allBytes.c_str())).Bytes(), allBytes);
}

// Against a table that does not come from the codec: a character swapped, moved or missing shows.
TEST(Windows1252Test, EveryByteStandsForTheCharacterIconvGivesIt) {
    ASSERT_TRUE(HasEveryWindows1252Character())
        << "iconv has no CP1252, or disagrees on the undefined bytes";
    for (int value = 1; value < 256; ++value) {
        SCOPED_TRACE(value);
        const std::string& expected = Windows1252Characters()[value];
        const char bytes[] = {static_cast<char>(value), '\0'};
        EXPECT_EQ(DecodeWindows1252(bytes).Bytes(), expected);
        EXPECT_EQ(EncodeWindows1252(CString(expected)), bytes);
    }
}

struct CodecCase {
    const char* utf8;
    const char* bytes;
};

const CodecCase KNOWN_CHARACTERS[] = {
    {"\u00e9", "\xE9"}, {"\u20ac", "\x80"},       {"\u2019", "\x92"}, {"\u0178", "\x9F"},
    {"\u00ff", "\xFF"}, {"\u0081", "\x81"},       {"\u009d", "\x9D"}, {"\u00a0", "\xA0"},
    {"A~", "A~"},       {"caf\u00e9", "caf\xE9"},
};

TEST(Windows1252Test, KnownCharactersBothWays) {
    for (const CodecCase& c : KNOWN_CHARACTERS) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes);
        EXPECT_EQ(DecodeWindows1252(c.bytes), c.utf8);
    }
}

const CodecCase UNENCODABLE[] = {
    {"\u65e5", "?"},     // CJK
    {"\U0001F600", "?"}, // four UTF-8 bytes
    {"\u0100", "?"},     // just above Latin-1
    {"\u0080", "?"},     // a C1 control that has no Windows-1252 byte
    {"a\xFF"
     "b",
     "a?b"},                      // not UTF-8 at all
    {"\xC3", "?"},                // cut off
    {"\xC0\xAF", "??"},           // overlong "/"
    {"\xED\xA0\x80", "???"},      // surrogate
    {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
    {"\xE2\x82"
     "A",
     "?A"}, // cut off before another character: one "?" for the broken one
    {"\xF0\x9F\x98"
     "A",
     "?A"},             // four-byte character cut off
    {"\xE0\x80", "??"}, // overlong start
};

TEST(Windows1252Test, WhatItCannotHoldBecomesQuestionMark) {
    for (const CodecCase& c : UNENCODABLE) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes);
    }
}

TEST(Windows1252Test, EncodableCharacters) {
    const struct {
        char32_t codePoint;
        bool encodable;
    } cases[] = {{U'A', true},  {0xE9, true},  {0x20AC, true}, {0x81, true},     {0xFF, true},
                 {0x80, false}, {0x9F, false}, {0x100, false}, {0x1F600, false}, {0xD800, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        EXPECT_EQ(IsWindows1252Encodable(c.codePoint), c.encodable);
    }
}

} // namespace
