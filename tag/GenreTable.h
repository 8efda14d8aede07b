#pragma once
// The fixed table of the 80 named ID3v1 genres. A genre is stored as a number: 0 to GENRE_COUNT - 1
// name a genre, GENRE_NONE stands for no genre; every other number has no name.

#include "platform/String.h"

inline constexpr int GENRE_COUNT = 80;
inline constexpr int GENRE_NONE = 255;

// The names shown for numbers outside the table: GENRE_NONE, and every other one.
inline constexpr const char* GENRE_NONE_NAME = "(none)";
inline constexpr const char* GENRE_UNKNOWN_NAME = "?";

// Indexed by genre number; all names are distinct. Never changed after start-up.
extern const CString g_genreNames[GENRE_COUNT];
