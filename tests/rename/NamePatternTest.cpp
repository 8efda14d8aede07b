/*
 * Checks how a pattern and the texts of one row become a new file name, without a window or files.
 * The cases sit in a table whose rows share one set of field texts, with the track or title
 * swapped where it matters, and a single test runs them, comparing both the result flag and the
 * name. A second test pins the length limit to MAX_PATTERN_LENGTH from both sides.
 */
#include "rename/NamePattern.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The blank before ".mp3" belongs to the pattern and has to survive in the names.
const char* const STARTUP_PATTERN = "[%n] - %a - %t .mp3";

// Each field gets a different text, so a parameter that reads the wrong field shows up in the
// name.
NameFields RowWithTrack(const char* track) {
    NameFields fields;
    fields.track = track;
    fields.title = "Beta";
    fields.artist = "Alpha";
    fields.album = "Gamma";
    fields.year = "1999";
    fields.comment = "Delta";
    fields.genre = "Rock & Roll";
    return fields;
}

struct ExpansionCase {
    const char* name;
    std::string pattern;
    NameFields fields;
    // False means the pattern was refused; the expected name is then empty.
    bool expanded;
    std::string expected;
};

NameFields Row() {
    return RowWithTrack("7");
}

NameFields RowWithTitle(const char* title) {
    NameFields fields = Row();
    fields.title = title;
    return fields;
}

// Parameters are read from left to right. In "%%%" the first two give one "%" and the last, with
// nothing after it, stays, which makes "%%"; in "%%n" the pair is used up, so "n" is plain text.
// The limit counts the pattern, not the name: 1021 letters and "%t" are 1023 characters and pass,
// though the name has 1025.
const ExpansionCase EXPANSION_CASES[] = {
    {"StartupPatternPadsOneDigit", STARTUP_PATTERN, Row(), true, "[07] - Alpha - Beta .mp3"},
    {"EmptyTrackBecomesDoubleZero", STARTUP_PATTERN, RowWithTrack(""), true,
     "[00] - Alpha - Beta .mp3"},
    {"ThreeDigitTrackStays", STARTUP_PATTERN, RowWithTrack("123"), true,
     "[123] - Alpha - Beta .mp3"},
    {"ZeroTrackIsText", STARTUP_PATTERN, RowWithTrack("0"), true, "[00] - Alpha - Beta .mp3"},
    {"LeadingZerosStay", STARTUP_PATTERN, RowWithTrack("007"), true, "[007] - Alpha - Beta .mp3"},
    {"EveryParameter", "%n|%t|%a|%l|%y|%c|%g", Row(), true,
     "07|Beta|Alpha|Gamma|1999|Delta|Rock & Roll"},
    {"DoublePercentGivesOne", "100%%", Row(), true, "100%"},
    {"PercentAtEndStays", "50%", Row(), true, "50%"},
    {"LonePercentStays", "%", Row(), true, "%"},
    {"ThreePercentGiveTwo", "%%%", Row(), true, "%%"},
    {"DoublePercentThenLetterIsLiteral", "%%n", Row(), true, "%n"},
    {"UnknownParameterDropped", "a%xb", Row(), true, "ab"},
    {"CapitalNIsNoParameter", "%N", Row(), true, ""},
    {"CapitalTIsNoParameter", "x%Ty", Row(), true, "xy"},
    {"PatternWithoutPercentIsName", "plain name.mp3", Row(), true, "plain name.mp3"},
    {"EmptyPatternEmptyName", "", Row(), true, ""},
    {"LongestPatternExpanded", std::string(1021, 'x') + "%t", Row(), true,
     std::string(1021, 'x') + "Beta"},
    {"PatternOfLimitPlusOneRefused", std::string(1024, 'x'), Row(), false, ""},
    {"WildcardsInTitleCopied", "%t.mp3", RowWithTitle("Why? *Now*"), true, "Why? *Now*.mp3"},
    {"SlashesInTitleCopied", "%t", RowWithTitle("a/b\\c"), true, "a/b\\c"},
    {"EmptyTextsGiveEmptyReplacements", "[%t%a]", NameFields{}, true, "[]"},
    {"GenreParameterGivesGenreText", "%g", Row(), true, "Rock & Roll"},
};

TEST(NamePatternTest, ExpandsEveryCase) {
    for (const ExpansionCase& row : EXPANSION_CASES) {
        SCOPED_TRACE(row.name);
        CString name = "stale";
        const bool expanded = ExpandNamePattern(CString(row.pattern), row.fields, name);
        EXPECT_EQ(expanded, row.expanded);
        EXPECT_EQ(name.Bytes(), row.expected);
    }
}

TEST(NamePatternTest, LimitIsExactlyOneThousandTwentyThree) {
    CString name;
    EXPECT_TRUE(ExpandNamePattern(CString(std::string(MAX_PATTERN_LENGTH, 'x')), Row(), name));
    EXPECT_EQ(name.GetLength(), MAX_PATTERN_LENGTH);
    // The name still holds the 1023 letters of the call before, so finding it empty shows that a
    // refusal clears it.
    EXPECT_FALSE(ExpandNamePattern(CString(std::string(MAX_PATTERN_LENGTH + 1, 'x')), Row(), name));
    EXPECT_TRUE(name.IsEmpty());
}

} // namespace
