// The genre table and the two lookups between genre numbers and names.

#include "tag/Id3Tag.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct NumberCase {
    int number;
    const char* name;
};

// 79 and 80 lie on either side of the table's end. 255 has its own text, and -1 must give "?"
// rather than be taken for the byte 255.
const NumberCase NUMBER_CASES[] = {
    {0, "Blues"},      {17, "Rock"}, {67, "Psychadelic"}, {69, "Show Tune"},
    {79, "Hard Rock"}, {80, "?"},    {128, "?"},          {254, "?"},
    {255, "(none)"},   {256, "?"},   {-1, "?"},
};

TEST(GenreTest, NumberToName) {
    for (const NumberCase& c : NUMBER_CASES) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(CId3Tag::GenreNumberToName(c.number), c.name);
    }
}

// Letter case, spaces and line ends all count. "(none)" and "?", which the opposite lookup can
// return, are not genre names here and give GENRE_NONE like unknown text.
const NumberCase NAME_CASES[] = {
    {0, "Blues"},
    {79, "Hard Rock"},
    {78, "Rock & Roll"},
    {GENRE_NONE, ""},
    {GENRE_NONE, "(none)"},
    {GENRE_NONE, "?"},
    {GENRE_NONE, "blues"},
    {GENRE_NONE, "Rock "},
    {GENRE_NONE, " Rock"},
    {GENRE_NONE, "Rock&Roll"},
    {GENRE_NONE, "Psychedelic"},
    {GENRE_NONE, "Show Tunes"},
    {GENRE_NONE, "(None)"},
    {GENRE_NONE, "Hard Rock\n"},
};

TEST(GenreTest, NameToNumberIsExact) {
    for (const NumberCase& c : NAME_CASES) {
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        EXPECT_EQ(CId3Tag::GenreNameToNumber(c.name), c.number);
    }
}

TEST(GenreTest, EveryNumberRoundTripsThroughADistinctName) {
    std::set<std::string> names;
    for (int number = 0; number < GENRE_COUNT; ++number) {
        const CString name = CId3Tag::GenreNumberToName(number);
        EXPECT_EQ(CId3Tag::GenreNameToNumber(name), number) << name;
        names.insert(name.Bytes());
    }
    // The set drops duplicates, so its size falls below GENRE_COUNT as soon as two numbers share a
    // name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(GENRE_COUNT));
}

} // namespace
