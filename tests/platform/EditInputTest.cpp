// What an edit field takes of an insertion, without any window.
#include "platform/EditInput.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Latin-1 only, as a field that must fit an 8-bit code page.
bool Latin1Only(char32_t codePoint) {
    return codePoint < 0x100;
}

constexpr const char* kLatin1Text = "Not in Latin-1.";

// The members are the limit in characters, whether only digits are taken, the filter and the text
// that explains the filter's refusal. A limit of 0 means no limit.
EditLimits Text(std::size_t chars) {
    return {chars, false, Latin1Only, kLatin1Text};
}

// A null filter refuses nothing, so the digits rule alone decides here, and its message has to
// come from EditRefusalText rather than from the empty text.
EditLimits Digits(std::size_t chars) {
    return {chars, true, nullptr, ""};
}

// Each reason is a bit of its own, so the tables can join several with | and compare the whole
// mask: a missing reason fails a row as much as a surplus one.
constexpr unsigned kDigit = EDIT_REFUSED_NOT_DIGIT;
constexpr unsigned kFilter = EDIT_REFUSED_BY_FILTER;
constexpr unsigned kRoom = EDIT_REFUSED_NO_ROOM;

// The text for a failure message: ASCII as it is, every other character as <U+decimal>.
std::string Printable(const std::u32string& text) {
    std::string bytes;
    for (const char32_t c : text)
        bytes += c < 0x80 ? std::string(1, static_cast<char>(c)) : "<U+" + std::to_string(c) + ">";
    return bytes;
}

TEST(EditInputTest, InsertionKeepsWhatTheFieldTakes) {
    struct Case {
        const char* name;
        EditLimits limits;
        std::u32string text;
        // The selection runs from selStart up to but not including selEnd; equal values are a bare
        // cursor. All positions count characters of the UTF-32 text.
        std::size_t selStart, selEnd;
        std::u32string inserted;
        std::u32string expected;
        std::size_t cursor;
        unsigned refused;
    };
    const std::u32string omega = U"\u03A9";
    const std::u32string tenThousand(10000, U'x');
    // Refused characters use up no room. With Digits(4), "19a9-2000" keeps 1, 9, 9 and 2; "a" and
    // "-" set kDigit, and the zeros left over set kRoom. A selection gives its room back:
    // replacing "b" in the full "abc" leaves two characters and room for "x". With six characters
    // against a limit of 3 the room counts as none, not as a difference wrapped below zero.
    const Case cases[] = {
        {"typed into room", Text(5), U"abc", 3, 3, U"d", U"abcd", 4, 0},
        {"typed in the middle", Text(5), U"ac", 1, 1, U"b", U"abc", 2, 0},
        {"typed into a full field", Text(3), U"abc", 3, 3, U"d", U"abc", 3, kRoom},
        {"typed over a selection in a full field", Text(3), U"abc", 1, 2, U"x", U"axc", 2, 0},
        {"refused by the filter", Text(30), U"ab", 1, 1, omega, U"ab", 1, kFilter},
        {"paste cut at the limit", Text(4), U"ab", 2, 2, U"cdef", U"abcd", 4, kRoom},
        {"paste of 10,000 characters", Text(30), U"", 0, 0, tenThousand, std::u32string(30, U'x'),
         30, kRoom},
        {"paste mixed: refused left out, the rest fits", Text(4), U"", 0, 0,
         U"a" + omega + U"b" + omega + U"c", U"abc", 3, kFilter},
        {"paste mixed and too long", Text(3), U"", 0, 0, U"a" + omega + U"bcd" + omega, U"abc", 3,
         kFilter | kRoom},
        // A refused insertion leaves the selection standing rather than deleting it.
        {"nothing taken keeps the selected text", Text(30), U"keep", 0, 4, omega + omega, U"keep",
         4, kFilter},
        {"letters into digits", Digits(4), U"19", 2, 2, U"ab", U"19", 2, kDigit},
        {"digits among letters", Digits(4), U"", 0, 0, U"19a9-2000", U"1992", 4, kDigit | kRoom},
        {"line breaks dropped quietly", Text(30), U"", 0, 0, U"Line\r\nTwo\t\n", U"LineTwo", 7, 0},
        {"characters, not UTF-16 units",
         {2, false, nullptr, ""},
         U"",
         0,
         0,
         U"\U0001F3B5\U0001F3B5\U0001F3B5",
         U"\U0001F3B5\U0001F3B5",
         2,
         kRoom},
        {"no limit", {0, false, nullptr, ""}, U"", 0, 0, tenThousand, tenThousand, 10000, 0},
        {"text beyond the limit kept, nothing added", Text(3), U"abcdef", 6, 6, U"g", U"abcdef", 6,
         kRoom},
        {"deleting from text beyond the limit", Text(3), U"abcdef", 2, 3, U"", U"abdef", 2, 0},
        {"refused text the program set is kept", Text(30), omega + U"a", 2, 2, U"b", omega + U"ab",
         3, 0},
        {"selection past the end is clamped", Text(30), U"ab", 5, 9, U"c", U"abc", 3, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const EditOutcome outcome =
            InsertIntoEdit(row.text, row.selStart, row.selEnd, row.inserted, row.limits);
        // Both sides pass through Printable, so a failure shows readable text even for characters
        // outside ASCII.
        EXPECT_EQ(Printable(outcome.text), Printable(row.expected));
        EXPECT_EQ(outcome.cursor, row.cursor);
        EXPECT_EQ(outcome.refused, row.refused);
    }
}

// A change says that the characters of before from start up to end give way to inserted. Where
// several changes would explain the same two texts, the cursor decides, as it stands right behind
// what was inserted.
TEST(EditInputTest, ChangeBetweenFindsTheOneInsertion) {
    struct Case {
        const char* name;
        std::u32string before, after;
        std::size_t cursorAfter;
        std::size_t start, end;
        std::u32string inserted;
    };
    // For "ab" to "abab" with the cursor at 3, the "b" behind the cursor is the old last letter,
    // so "ba" went in at 1. With the cursor at 4 nothing follows it, and "ab" went in at 2. A
    // cursor of 7 in a text of two characters has to work like one at its end.
    const Case cases[] = {
        {"typed at the end", U"ab", U"abc", 3, 2, 2, U"c"},
        {"typed at the start", U"bc", U"abc", 1, 0, 0, U"a"},
        {"pasted over a selection", U"abcd", U"aXYd", 3, 1, 3, U"XY"},
        {"backspace", U"abc", U"ab", 2, 2, 3, U""},
        {"delete", U"abc", U"ac", 1, 1, 2, U""},
        // Inserting "ba" after the first "a" of "ab": the cursor tells it from "ab" at the end.
        {"repeated text placed by the cursor", U"ab", U"abab", 3, 1, 1, U"ba"},
        {"repeated text at the end", U"ab", U"abab", 4, 2, 2, U"ab"},
        {"everything replaced", U"abc", U"xyz", 3, 0, 3, U"xyz"},
        {"cursor past the end", U"a", U"ab", 7, 1, 1, U"b"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const EditChange change = ChangeBetween(row.before, row.after, row.cursorAfter);
        EXPECT_EQ(change.start, row.start);
        EXPECT_EQ(change.end, row.end);
        EXPECT_EQ(Printable(std::u32string(change.inserted)), Printable(row.inserted));
    }
}

// What a backend relies on when it sees only the text an edit would give: the change found
// rebuilds that text, and judging the kept text again, as Qt does when the rule replaced the
// user's text, keeps it as it is and refuses nothing.
TEST(EditInputTest, JudgingTheKeptTextAgainChangesNothing) {
    // Letters, a digit, a character beyond Latin-1 and a line break reach the filter, the digits
    // rule and the quiet dropping. So few characters also repeat often, which gives many changes
    // with more than one reading.
    const std::u32string alphabet = U"ab1\u03A9\n";
    // The fixed seed gives the same rounds in each run, so a failure can be repeated.
    std::mt19937 random(20261222);
    const auto randomText = [&](std::size_t most) {
        std::u32string text(random() % (most + 1), U' ');
        for (char32_t& c : text)
            c = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        // Limits run from 0, which is none, to 5, while the texts have up to 8 characters, so some
        // rounds start with a text already beyond its limit.
        const EditLimits limits = round % 2 ? Text(random() % 6) : Digits(random() % 6);
        const std::u32string before = randomText(8);
        // Adding 1 before taking the remainder lets start reach the end of the text and end reach
        // it too. It also keeps the divisor from being 0 when before is empty.
        const std::size_t start = random() % (before.size() + 1);
        const std::size_t end = start + random() % (before.size() - start + 1);
        const std::u32string inserted = randomText(8);
        const std::u32string after = before.substr(0, start) + inserted + before.substr(end);
        SCOPED_TRACE(Printable(before) + " -> " + Printable(after));

        // The change found may differ from the insertion drawn above, for instance when a selected
        // character is replaced by itself. Only the text it rebuilds has to match.
        const EditChange change = ChangeBetween(before, after, start + inserted.size());
        ASSERT_EQ(Printable(before.substr(0, change.start) + std::u32string(change.inserted) +
                            before.substr(change.end)),
                  Printable(after));
        const EditOutcome kept =
            InsertIntoEdit(before, change.start, change.end, change.inserted, limits);
        // Example with Text(3): pasting an omega and "cd" behind "ab" keeps "abc", refused by
        // filter and room. The second look finds just "c" inserted at 2, which fits, so the text
        // stays and no reason is left.
        const EditChange again = ChangeBetween(before, kept.text, kept.cursor);
        const EditOutcome judgedAgain =
            InsertIntoEdit(before, again.start, again.end, again.inserted, limits);
        ASSERT_EQ(Printable(judgedAgain.text), Printable(kept.text));
        ASSERT_EQ(judgedAgain.refused, 0u);
    }
}

TEST(EditInputTest, RefusalTextSaysEachReason) {
    struct Case {
        const char* name;
        unsigned refused;
        EditLimits limits;
        std::string expected;
    };
    // The filter's text comes from the limits, while the other two messages are fixed apart from
    // the number. With two reasons the filter's line precedes the one about room, and a limit of 1
    // takes the singular.
    const Case cases[] = {
        {"nothing left out", 0, Text(30), ""},
        {"letters in digits", kDigit, Digits(4), "Only digits can be typed here."},
        {"the filter's own text", kFilter, Text(30), kLatin1Text},
        {"no room", kRoom, Text(30), "This field holds at most 30 characters."},
        {"no room for one", kRoom, Text(1), "This field holds at most 1 character."},
        {"two reasons, one line each", kFilter | kRoom, Text(3),
         std::string(kLatin1Text) + "\nThis field holds at most 3 characters."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EditRefusalText(row.refused, row.limits), row.expected);
    }
}

} // namespace
