/*
 * Asks iconv for the UTF-8 of each byte value and keeps the answers in a table that is built on
 * the first call and shared from then on. A byte gets a text only where the answer fits the list
 * of undefined bytes; without a converter the whole table stays empty.
 */
#include "tests/tag/Windows1252Oracle.h"

#include <algorithm>
#include <iconv.h>

namespace {

// iconv's UTF-8 for one byte, "" when it refuses the byte.
std::string IconvCharacter(iconv_t converter, unsigned char byte) {
    char in = static_cast<char>(byte);
    char out[8];
    char* inPointer = &in;
    char* outPointer = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    // Null buffers reset the converter, so a byte refused before can't affect this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) ==
        static_cast<std::size_t>(-1))
        return {};
    return std::string(out, sizeof out - outLeft);
}

std::array<std::string, 256> BuildTable() {
    std::array<std::string, 256> table;
    const iconv_t converter = iconv_open("UTF-8", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return table;
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        const bool undefined = std::count(UNDEFINED_WINDOWS1252_BYTES.begin(),
                                          UNDEFINED_WINDOWS1252_BYTES.end(), byte) != 0;
        const std::string character = IconvCharacter(converter, byte);
        // Byte 0x81, when refused, becomes C2 81, the UTF-8 of U+0081. An undefined byte that
        // iconv accepts keeps its empty text.
        if (undefined && character.empty())
            table[value] = {static_cast<char>(0xC2), static_cast<char>(byte)};
        else if (!undefined)
            table[value] = character;
    }
    iconv_close(converter);
    return table;
}

} // namespace

const std::array<std::string, 256>& Windows1252Characters() {
    static const std::array<std::string, 256> table = BuildTable();
    return table;
}
