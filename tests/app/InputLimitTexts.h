#pragma once
// What the edit-field tests type and the tips they expect, shared by the tests of every window
// system and those of X11 alone.

#include <string>

inline std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

inline constexpr const char* kNotStorable = "This character cannot be stored in an ID3v1 tag.";
inline constexpr const char* kOnlyDigits = "Only digits can be typed here.";
