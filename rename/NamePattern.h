#pragma once
// Expansion of the name pattern for one row of the track list: a pure function of the pattern and
// the row's texts. Nothing is shown, read from a file or changed here.
//
// Pattern syntax, scanned byte by byte: "%" followed by one character is a name parameter. The
// lower-case letters of NAME_PARAMETERS and "%%" are replaced; any other character after "%" is
// dropped together with the "%" (matching is case-sensitive, so "%N" yields nothing). A "%" that
// is the pattern's last byte stays as it is. Every other byte is copied unchanged: nothing is
// filtered or trimmed, so the result may hold "/", "?" or nothing at all.

#include "platform/String.h"

#include <span>

// The texts of one row that a name can use, exactly as the list holds them.
struct NameFields {
    CString track;
    CString title;
    CString artist;
    CString album;
    CString year;
    CString comment;
    CString genre; // a genre name, "(none)" or "?"
};

// One name parameter: the character after "%", the row text it stands for (nullptr: the character
// itself, as for "%%") and the width the text is padded to with leading "0".
struct NameParameter {
    char letter;
    const CString NameFields::*field;
    int minWidth;
};

// The one table of name parameters that the expansion reads.
extern const std::span<const NameParameter> NAME_PARAMETERS;

// A pattern is expanded only up to this many bytes; a longer one is refused.
inline constexpr int MAX_PATTERN_LENGTH = 1023;

// True for a pattern that ExpandNamePattern refuses.
inline bool IsPatternTooLong(const CString& pattern) {
    return pattern.GetLength() > MAX_PATTERN_LENGTH;
}

// Builds the new file name (without directory) for one row into name. Returns false, with name
// empty, when the pattern is longer than MAX_PATTERN_LENGTH; the caller reports that.
bool ExpandNamePattern(const CString& pattern, const NameFields& fields, CString& name);
