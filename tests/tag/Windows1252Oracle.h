#pragma once
// Which character each Windows-1252 byte stands for, taken from glibc's iconv ("CP1252") and not
// from the program's codec, so that the codec can be checked against it. The five bytes iconv
// refuses (0x81 0x8D 0x8F 0x90 0x9D) stand for the control character of the same number.
// On Windows the table comes from the system's code page 1252
// (platform/win32/sys/testing/Windows1252Oracle.cpp).

#include <algorithm>
#include <array>
#include <string>

inline constexpr std::array<unsigned char, 5> UNDEFINED_WINDOWS1252_BYTES = {0x81, 0x8D, 0x8F, 0x90,
                                                                             0x9D};

// The UTF-8 of the character of each byte value; "" where iconv is missing or disagrees with the
// list of undefined bytes (refuses another byte, or accepts one of them).
const std::array<std::string, 256>& Windows1252Characters();
// Whether the table has a character for every byte but 0: without it there is nothing to check.
inline bool HasEveryWindows1252Character() {
    const auto& table = Windows1252Characters();
    return std::none_of(table.begin() + 1, table.end(), [](const auto& c) { return c.empty(); });
}
