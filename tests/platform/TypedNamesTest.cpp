/*
 * Checks how typed text is turned into file names. Text that names an existing entry stays whole,
 * quoted names with at most blanks around them are split, and other text remains one name. A
 * lookup in kEntries takes the place of a real folder.
 */
#include "platform/TypedNames.h"

#include <gtest/gtest.h>
#include <set>

namespace {

struct TypedNamesCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string typed;
    std::vector<std::string> expected;
};

// The folder's entries for every case: an existing name that holds quotes, and the name a
// quote-splitting reading of it would give.
const std::set<std::string> kEntries = {"quote\"in\"name.mp3", "in", "\"a.mp3\" \"b.mp3\""};

class TypedNamesTest : public ::testing::TestWithParam<TypedNamesCase> {};

TEST_P(TypedNamesTest, SplitsOnlyWhatNamesNoEntry) {
    const auto exists = [](const std::string& name) { return kEntries.count(name) > 0; };
    EXPECT_EQ(SplitTypedNames(GetParam().typed, exists), GetParam().expected);
}

// The entry check comes before splitting: the quoted a.mp3 and b.mp3 form one existing name, while
// QuotedList has the same shape, matches no entry and gives two names.
const TypedNamesCase kCases[] = {
    {"PlainName", "a.mp3", {"a.mp3"}},
    {"ExistingNameWithQuotes", "quote\"in\"name.mp3", {"quote\"in\"name.mp3"}},
    {"ExistingNameThatLooksLikeAList", "\"a.mp3\" \"b.mp3\"", {"\"a.mp3\" \"b.mp3\""}},
    {"QuotedList", "\"x.mp3\" \"y z.mp3\"", {"x.mp3", "y z.mp3"}},
    {"QuotedListWithoutBlanks", "\"x.mp3\"\"y.mp3\"", {"x.mp3", "y.mp3"}},
    {"OneQuotedName", "  \"x.mp3\"  ", {"x.mp3"}},
    {"EmptyQuotesLeftOut", "\"\" \"x.mp3\"", {"x.mp3"}},
    {"MissingNameWithQuotesInside", "say\"hi\".mp3", {"say\"hi\".mp3"}},
    {"QuoteLeftOpen", "\"x.mp3\" \"y.mp3", {"\"x.mp3\" \"y.mp3"}},
    {"TextBetweenQuotedNames", "\"x.mp3\" and \"y.mp3\"", {"\"x.mp3\" and \"y.mp3\""}},
    {"NothingTyped", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Names, TypedNamesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
