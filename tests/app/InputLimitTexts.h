#pragma once
// What the edit-field tests type and the tips they expect, shared by the tests of every window
// system and those of X11 alone.

#include "res/ResourceIds.h"

#include <string>
#include <vector>

inline std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

inline constexpr const char* kNotStorable = "This character cannot be stored in an ID3v1 tag.";
inline constexpr const char* kOnlyDigits = "Only digits can be typed here.";

struct TypingCase {
    const char* name;
    int id;
    std::string typed;
    std::string kept; // the field's text after typing into it empty
};

// Typing into the main window's edit fields: the tag fields keep to what a trailer holds, in
// characters, and refuse what Windows-1252 cannot store; the number fields take digits only.
inline std::vector<TypingCase> FieldTypingCases() {
    const std::string thirty = Repeat("abcde", 6);
    const std::string eAcute = "\xC3\xA9";
    return {
        {"TrackTakesThreeDigits", IDC_TRACK, "12345", "123"},
        {"TrackRefusesLetters", IDC_TRACK, "1a-2 b", "12"},
        {"YearTakesFourDigits", IDC_YEAR, "199912", "1999"},
        {"YearRefusesLetters", IDC_YEAR, "19x9y", "199"},
        {"TitleTakesThirty", IDC_TITLE, thirty + "xyz", thirty},
        {"ArtistTakesThirty", IDC_ARTIST, thirty + "x", thirty},
        {"AlbumTakesThirty", IDC_ALBUM, thirty + "x", thirty},
        {"CommentTakesThirty", IDC_COMMENT, thirty + "x", thirty},
        // 30 accented letters are 60 bytes of UTF-8 but 30 bytes of a trailer.
        {"LimitCountsCharacters", IDC_TITLE, Repeat(eAcute, 31), Repeat(eAcute, 30)},
        {"Windows1252LettersPass", IDC_ARTIST, "Caf" + eAcute + " \xE2\x82\xAC",
         "Caf" + eAcute + " \xE2\x82\xAC"},
        {"TitleRefusesOmega", IDC_TITLE, "a\xCE\xA9z", "az"},
        {"CommentRefusesCjk", IDC_COMMENT, "x\xE6\x97\xA5y", "xy"},
        // Two UTF-16 units on Windows, typed as two characters.
        {"AlbumRefusesEmoji", IDC_ALBUM, "\xF0\x9F\x8E\xB5z", "z"},
        {"PatternHasNoSmallLimit", IDC_NAME_PATTERN, Repeat("%t", 40), Repeat("%t", 40)},
        {"PathTakesNoTyping", IDC_PATH, "x", ""},
    };
}
