// The Windows-1252 table of the tests from Windows' own code page 1252, the system whose texts the
// codec stands in for.
#include "tests/tag/Windows1252Oracle.h"

#include "platform/win32/sys/Utf16.h"

#include <windows.h>

namespace {

std::array<std::string, 256> BuildTable() {
    std::array<std::string, 256> table;
    for (int value = 1; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        wchar_t wide[2] = {};
        if (MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &byte, 1, wide, 1) == 1)
            table[value] = NarrowUtf16(wide);
    }
    return table;
}

} // namespace

const std::array<std::string, 256>& Windows1252Characters() {
    static const std::array<std::string, 256> table = BuildTable();
    return table;
}
