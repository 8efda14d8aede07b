// The tag record in memory: its texts, their limit and the genre as a name.

#include "tag/Id3Tag.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Member pointers let one loop run the same checks over the five texts.
struct TextMember {
    const char* name;
    bool (CId3Tag::*set)(const char*);
    void (CId3Tag::*get)(char*) const;
};

const TextMember TEXT_MEMBERS[] = {
    {"Title", &CId3Tag::SetTitle, &CId3Tag::GetTitle},
    {"Artist", &CId3Tag::SetArtist, &CId3Tag::GetArtist},
    {"Album", &CId3Tag::SetAlbum, &CId3Tag::GetAlbum},
    {"Year", &CId3Tag::SetYear, &CId3Tag::GetYear},
    {"Comment", &CId3Tag::SetComment, &CId3Tag::GetComment},
};

// The getter is given no size, so the buffer has to hold the longest text and its zero byte.
std::string Get(const CId3Tag& tag, const TextMember& member) {
    char buffer[TAG_TEXT_SIZE];
    (tag.*member.get)(buffer);
    return buffer;
}

TEST(Id3TagTest, NewRecordIsEmptyAndGettersCopyTheTerminator) {
    const CId3Tag tag;
    for (const TextMember& member : TEXT_MEMBERS) {
        SCOPED_TRACE(member.name);
        char buffer[TAG_TEXT_SIZE];
        // Filled with a visible character first: an empty text must write its zero byte and leave
        // the next one alone.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        (tag.*member.get)(buffer);
        EXPECT_EQ(buffer[0], '\0');
        EXPECT_EQ(buffer[1], 'x');
    }
    EXPECT_EQ(tag.GetGenreName(), "(none)");
}

TEST(Id3TagTest, SettersTakeUpTo255BytesAndRefuseMore) {
    // The limit counts the zero byte: a text of 255 bytes fits in TAG_TEXT_SIZE, one of 256 does
    // not.
    const std::string longest(TAG_TEXT_SIZE - 1, 'a');
    const std::string tooLong(TAG_TEXT_SIZE, 'b');
    for (const TextMember& member : TEXT_MEMBERS) {
        SCOPED_TRACE(member.name);
        CId3Tag tag;
        // Any text counts, also a "year" of letters.
        EXPECT_TRUE((tag.*member.set)("not a year"));
        EXPECT_EQ(Get(tag, member), "not a year");
        EXPECT_TRUE((tag.*member.set)(longest.c_str()));
        EXPECT_EQ(Get(tag, member), longest);
        EXPECT_FALSE((tag.*member.set)(tooLong.c_str()));
        // A refused text is not cut to fit: the 255 letters `a` set before are still there.
        EXPECT_EQ(Get(tag, member), longest);
    }
}

TEST(Id3TagTest, GenreByName) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"Rock", "Rock"},         {"Hard Rock", "Hard Rock"}, {"?", "(none)"},
                 {"", "(none)"},           {"(none)", "(none)"},       {"Rock ", "(none)"},
                 {"Speed Metal", "(none)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CId3Tag tag;
        // Gives the record a genre to lose, so that an unknown name is seen to reset it to none
        // and not to leave the old one. Names match whole: `Rock ` with a space at its end is
        // unknown.
        tag.SetGenreByName("Blues");
        tag.SetGenreByName(c.name);
        EXPECT_EQ(tag.GetGenreName(), c.shown);
    }
}

TEST(Id3TagTest, ClearEmptiesEverySetValue) {
    CId3Tag tag;
    // The values are set first, as one that was empty anyway would prove nothing about Clear.
    for (const TextMember& member : TEXT_MEMBERS)
        ASSERT_TRUE((tag.*member.set)("value"));
    tag.SetGenreByName("Rock");
    tag.Clear();
    for (const TextMember& member : TEXT_MEMBERS)
        EXPECT_EQ(Get(tag, member), "") << member.name;
    EXPECT_EQ(tag.GetGenreName(), "(none)");
}

} // namespace
