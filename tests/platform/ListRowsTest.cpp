// The list's row order and lookup without a window: sorted insertion, finding by text, rows that
// keep their index when column 0 changes, and sorting again.
#include "platform/ListRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Beyond ASCII only "Ä" and "ä" occur in these tests; they fold to "ä".
std::string FoldUmlaut(const std::string& text) {
    return text == "\xC3\x84" ? "\xC3\xA4" : text;
}

std::vector<std::string> Texts(const ListRows& rows) {
    std::vector<std::string> texts;
    for (int row = 0; row < rows.RowCount(); ++row)
        texts.push_back(rows.Cell(row, 0));
    return texts;
}

int Insert(ListRows& rows, int requested, const std::string& text) {
    ListRows::PlacedRow placed = rows.PlaceRow(requested, text);
    const int index = placed.index;
    rows.InsertRow(std::move(placed));
    return index;
}

TEST(ListRows, SortedInsertOrdersByTextIgnoringCaseThenByBytesThenArrival) {
    ListRows rows(true, &FoldUmlaut);
    std::vector<int> places;
    for (const char* text : {"b", "B", "\xC3\xA4", "a", "A", "b", "\xC3\x84", "c"})
        places.push_back(Insert(rows, 0, text));
    EXPECT_EQ(places, (std::vector<int>{0, 0, 2, 0, 0, 4, 5, 5}));
    EXPECT_EQ(Texts(rows),
              (std::vector<std::string>{"A", "a", "B", "b", "b", "c", "\xC3\x84", "\xC3\xA4"}));
}

TEST(ListRows, UnsortedInsertTakesTheRequestedIndexClamped) {
    ListRows rows(false, &FoldUmlaut);
    EXPECT_EQ(Insert(rows, -5, "x"), 0);
    EXPECT_EQ(Insert(rows, 99, "y"), 1);
    EXPECT_EQ(Insert(rows, 1, "a"), 1);
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"x", "a", "y"}));
    EXPECT_EQ(rows.Find("y"), 2);
}

// A changed column 0 leaves the row where it is; Find still finds every row, and Sort puts them
// back in order, saying where each row went.
TEST(ListRows, ChangedTextKeepsItsIndexUntilSortedAgain) {
    ListRows rows(true, &FoldUmlaut);
    rows.InsertColumn(0, "Path");
    for (const char* text : {"a", "b", "c", "d"})
        Insert(rows, 0, text);
    EXPECT_EQ(rows.SetCell(0, 0, "z"), ListRows::CellChange::Changed);
    EXPECT_EQ(rows.SetCell(0, 0, "z"), ListRows::CellChange::Unchanged);
    EXPECT_EQ(rows.SetCell(4, 0, "z"), ListRows::CellChange::Refused);
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"z", "b", "c", "d"}));
    const std::vector<std::string> texts = Texts(rows);
    for (std::size_t row = 0; row < texts.size(); ++row)
        EXPECT_EQ(rows.Find(texts[row]), static_cast<int>(row)) << texts[row];
    EXPECT_EQ(rows.Find("a"), -1);
    EXPECT_EQ(rows.Sort(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"b", "c", "d", "z"}));
    EXPECT_EQ(rows.Find("z"), 3);
}

// Random adding as the add handler does it (Find, then insert on a miss), with column-0 changes
// and sorts in between, against a plain sorted vector.
TEST(ListRows, FindThenInsertMatchesAPlainSortedList) {
    ListRows rows(true, &FoldUmlaut);
    rows.InsertColumn(0, "Path");
    std::vector<std::string> expected;
    const auto folded = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](char c) {
            return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        });
        return text;
    };
    const auto before = [&](const std::string& a, const std::string& b) {
        return folded(a) != folded(b) ? folded(a) < folded(b) : a < b;
    };
    std::mt19937 random(7);
    const auto randomText = [&random] {
        std::string text(1 + random() % 4, 'a');
        for (char& c : text)
            c = "abAB"[random() % 4];
        return text;
    };
    for (int step = 0; step < 3000; ++step) {
        if (step % 211 == 0) {
            rows.Sort();
            std::stable_sort(expected.begin(), expected.end(), before);
        }
        const std::string text = randomText();
        const auto found = std::find(expected.begin(), expected.end(), text);
        const int expectedFind = found == expected.end() ? -1 : int(found - expected.begin());
        ASSERT_EQ(rows.Find(text), expectedFind) << "step " << step;
        if (expectedFind >= 0)
            continue;
        // Now and then another row comes in between the missed lookup and the insert, or a row's
        // text changes.
        if (const std::string other = randomText(); step % 7 == 0 && other != text) {
            const int place = Insert(rows, 0, other);
            expected.insert(expected.begin() + place, other);
        } else if (step % 11 == 0 && !expected.empty()) {
            const std::size_t row = random() % expected.size();
            expected[row] = randomText();
            rows.SetCell(static_cast<int>(row), 0, expected[row]);
        }
        const bool inOrder = std::is_sorted(expected.begin(), expected.end(), before);
        const int place = Insert(rows, 0, text);
        if (inOrder) {
            ASSERT_EQ(place, std::upper_bound(expected.begin(), expected.end(), text, before) -
                                 expected.begin())
                << "step " << step;
        }
        expected.insert(expected.begin() + place, text);
    }
    EXPECT_EQ(Texts(rows), expected);
}

} // namespace
