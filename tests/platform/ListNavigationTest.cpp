#include "platform/ListNavigation.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct MoveCase {
    const char* name;
    ListMoveKey key;
    int selected;
    int rowCount;
    int expected;
};

// Ten rows, four in view: a page moves three rows and keeps one of the old view in sight.
const MoveCase kMoves[] = {
    {"DownFromNoneGoesToTheFirst", ListMoveKey::Down, -1, 10, 0},
    {"UpFromNoneGoesToTheFirst", ListMoveKey::Up, -1, 10, 0},
    {"PageDownFromNoneGoesToTheFirst", ListMoveKey::PageDown, -1, 10, 0},
    {"HomeFromNone", ListMoveKey::Home, -1, 10, 0},
    {"EndFromNone", ListMoveKey::End, -1, 10, 9},
    {"DownFromTheFirst", ListMoveKey::Down, 0, 10, 1},
    {"UpStopsAtTheFirst", ListMoveKey::Up, 0, 10, 0},
    {"PageDownFromTheFirst", ListMoveKey::PageDown, 0, 10, 3},
    {"PageUpStopsAtTheFirst", ListMoveKey::PageUp, 2, 10, 0},
    {"DownStopsAtTheLast", ListMoveKey::Down, 9, 10, 9},
    {"PageDownStopsAtTheLast", ListMoveKey::PageDown, 8, 10, 9},
    {"PageUpFromTheLast", ListMoveKey::PageUp, 9, 10, 6},
    {"HomeFromTheLast", ListMoveKey::Home, 9, 10, 0},
    {"EndFromTheFirst", ListMoveKey::End, 0, 10, 9},
    {"SelectionBeyondTheRowsCountsAsNone", ListMoveKey::Down, 12, 10, 0},
    {"OneRow", ListMoveKey::PageDown, 0, 1, 0},
    {"EmptyList", ListMoveKey::Down, -1, 0, -1},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class ListMoveCases : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ListMoveCases, SelectsTheRowTheKeyReaches) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(RowAfterMoveKey(c.key, c.selected, c.rowCount, 4), c.expected);
}

INSTANTIATE_TEST_SUITE_P(, ListMoveCases, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// A view too small for a whole row still pages by one row.
TEST(ListMoveTest, PageMovesAtLeastOneRow) {
    for (const int pageRows : {0, 1, 2}) {
        SCOPED_TRACE(pageRows);
        EXPECT_EQ(RowAfterMoveKey(ListMoveKey::PageDown, 3, 10, pageRows), 4);
        EXPECT_EQ(RowAfterMoveKey(ListMoveKey::PageUp, 3, 10, pageRows), 2);
    }
}

} // namespace
