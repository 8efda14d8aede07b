/*
 * Builds a file name from a pattern in one pass: plain bytes are copied, and the byte after each
 * "%" is looked up in a table whose entry tells which row text to append and how wide. Nothing is
 * kept between calls.
 */
#include "rename/NamePattern.h"

#include <algorithm>

namespace {

constexpr NameParameter PARAMETER_TABLE[] = {
    {'n', &NameFields::track, 2},  {'t', &NameFields::title, 0},
    {'a', &NameFields::artist, 0}, {'l', &NameFields::album, 0},
    {'y', &NameFields::year, 0},   {'c', &NameFields::comment, 0},
    {'g', &NameFields::genre, 0},  {'%', nullptr, 0},
};

const NameParameter* FindParameter(char letter) {
    const auto* found =
        std::find_if(std::begin(PARAMETER_TABLE), std::end(PARAMETER_TABLE),
                     [letter](const NameParameter& p) { return p.letter == letter; });
    return found == std::end(PARAMETER_TABLE) ? nullptr : found;
}

// The track number is text, not a number: "0" becomes "00" and "007" stays "007".
void AppendPadded(CString& name, const CString& text, int minWidth) {
    // A width of 2 turns "5" into "05" and an empty track into "00"; a width of 0 adds nothing.
    for (int fill = text.GetLength(); fill < minWidth; ++fill) {
        name += '0';
    }
    name += text;
}

void AppendParameter(CString& name, const NameParameter& parameter, const NameFields& fields) {
    if (parameter.field == nullptr) {
        name += parameter.letter;
        return;
    }
    AppendPadded(name, fields.*parameter.field, parameter.minWidth);
}

} // namespace

const std::span<const NameParameter> NAME_PARAMETERS(PARAMETER_TABLE);

bool ExpandNamePattern(const CString& pattern, const NameFields& fields, CString& name) {
    // Cleared before the pattern is read, so name must not be the same object as the pattern or
    // one of the fields.
    name.Empty();
    if (IsPatternTooLong(pattern)) {
        return false;
    }
    const int length = pattern.GetLength();
    for (int i = 0; i < length; ++i) {
        const char byte = pattern[i];
        // The length test also keeps the ++i below from stepping past the last byte.
        if (byte != '%' || i + 1 == length) {
            name += byte;
            continue;
        }
        // "%" always takes the next byte with it, so no "%" is read twice: "%%n" gives "%n".
        if (const NameParameter* parameter = FindParameter(pattern[++i])) {
            AppendParameter(name, *parameter, fields);
        }
    }
    return true;
}
