/*
 * Judges one name in two ways: by its characters and ending, then by its stem, the part before the
 * first dot, compared with the device and port names. One failed test is enough to refuse the
 * name.
 */
#include "platform/win32/FileNames.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view REFUSED_CHARACTERS = "<>:\"|?*/\\";
constexpr std::array<std::string_view, 4> DEVICE_NAMES = {"CON", "PRN", "AUX", "NUL"};
// Followed by one digit they name a port: COM1, LPT9 (and COM0, LPT0, which Windows also keeps).
constexpr std::array<std::string_view, 2> PORT_NAMES = {"COM", "LPT"};

// `upper` must already be in capitals, since only `text` is folded, and only its letters a to z.
bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() &&
           std::equal(text.begin(), text.end(), upper.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
           });
}

bool IsRefusedCharacter(char c) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count
    // as control characters.
    return static_cast<unsigned char>(c) < 0x20 ||
           REFUSED_CHARACTERS.find(c) != std::string_view::npos;
}

// The part before the first dot, without the spaces Windows ignores there ("con .mp3").
std::string_view DeviceStem(std::string_view name) {
    // "con.tar.gz" gives "con"; without a dot, find gives npos and the whole name is the stem.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    return stem;
}

bool IsDeviceName(std::string_view name) {
    const std::string_view stem = DeviceStem(name);
    const auto same = [stem](std::string_view device) { return EqualsIgnoringCase(stem, device); };
    if (std::any_of(DEVICE_NAMES.begin(), DEVICE_NAMES.end(), same))
        return true;
    // The length test comes first, so back() has a character to read; "COM10" has five and is an
    // ordinary name.
    if (stem.size() != 4 || stem.back() < '0' || stem.back() > '9')
        return false;
    const std::string_view prefix = stem.substr(0, 3);
    return std::any_of(PORT_NAMES.begin(), PORT_NAMES.end(), [prefix](std::string_view port) {
        return EqualsIgnoringCase(prefix, port);
    });
}

} // namespace

bool IsNameKeptAsGiven(std::string_view name) {
    if (name.empty() || name.back() == '.' || name.back() == ' ')
        return false;
    return std::none_of(name.begin(), name.end(), IsRefusedCharacter) && !IsDeviceName(name);
}
