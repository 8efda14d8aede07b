// The rules of a dialog and its controls without a window: the keyboard's decisions, the
// drop-down's order and search, dialog units, accessible names from labels, the progress scale.
#include "platform/DialogKeys.h"
#include "platform/DialogUnits.h"
#include "platform/DropDownOrder.h"
#include "platform/ProgressRange.h"
#include "platform/Resource.h"

#include <climits>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int IDC_FIELD = 100;
constexpr int IDC_OTHER = 101;
constexpr int IDC_LABEL = 102;

// A button and a field differ only in the third value. The last three start as true, and the
// helpers below turn them off one at a time.
DialogControlState Button(int id, DWORD style = CTL_TABSTOP) {
    return {id, style, true, true, true, true};
}
DialogControlState Field(int id, DWORD style = CTL_TABSTOP) {
    return {id, style, false, true, true, true};
}
// Takes and returns a copy, so the helpers can wrap a temporary inside a table row without
// changing another row's control.
DialogControlState Disabled(DialogControlState control) {
    control.enabled = false;
    return control;
}
DialogControlState Hidden(DialogControlState control) {
    control.shown = false;
    return control;
}
DialogControlState Unfocusable(DialogControlState control) {
    control.focusable = false;
    return control;
}

// Both from and expected are indexes into controls, not control numbers. -1 means no focus in from
// and no reachable tab stop in expected.
struct TabCase {
    const char* name;
    std::vector<DialogControlState> controls;
    int from;
    bool forward;
    int expected;
};

TEST(DialogKeys, TabReachesTheNextTabStopInCreationOrder) {
    // Only indexes 0 and 3 can take the focus. Index 1 lacks the tab stop style, 2 is hidden, 4 is
    // disabled and 5 cannot be focused.
    const std::vector<DialogControlState> mixed = {
        Field(IDC_FIELD), Field(IDC_LABEL, 0),        Hidden(Button(IDC_OTHER)),
        Button(IDOK),     Disabled(Button(IDCANCEL)), Unfocusable(Field(IDC_OTHER)),
    };
    // From 3 forwards the walk passes 4 and 5, wraps and stops at 0. From 1, which is no tab stop
    // itself, it passes 2 and stops at 3. A lone tab stop is its own successor.
    const TabCase cases[] = {
        {"first tab stop without focus", mixed, -1, true, 0},
        {"last tab stop without focus, backwards", mixed, -1, false, 3},
        {"skips label, hidden, disabled, unfocusable", mixed, 0, true, 3},
        {"wraps past the end", mixed, 3, true, 0},
        {"wraps past the start backwards", mixed, 0, false, 3},
        {"from a control that is no tab stop", mixed, 1, true, 3},
        {"the only tab stop stays", {Field(IDC_FIELD), Field(IDC_LABEL, 0)}, 0, true, 0},
        {"none at all", {Field(IDC_LABEL, 0), Disabled(Button(IDOK))}, -1, true, -1},
        {"empty dialog", {}, -1, false, -1},
    };
    for (const TabCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NextTabStop(row.controls, row.from, row.forward), row.expected);
    }
}

// As with Tab, focused and expected are indexes into controls, with -1 for no focus and for
// nothing to press.
struct EnterCase {
    const char* name;
    std::vector<DialogControlState> controls;
    int focused;
    int expected;
};

TEST(DialogKeys, EnterPressesFocusedButtonElseDefaultElseOk) {
    // A focused button wins over a default one, and a default one over OK. A field marked as
    // default is passed over, so the first default button is index 1 in that row. A disabled
    // default button ends the search: Enter then does nothing, even if an enabled OK exists.
    const EnterCase cases[] = {
        {"focused button", {Field(IDC_FIELD), Button(IDC_OTHER), Button(IDOK)}, 1, 1},
        {"field focused: OK", {Field(IDC_FIELD), Button(IDC_OTHER), Button(IDOK)}, 0, 2},
        {"default before OK",
         {Field(IDC_FIELD), Button(IDOK), Button(IDC_OTHER, CTL_TABSTOP | CTL_DEFAULT)},
         0,
         2},
        {"first default push button",
         {Field(IDC_FIELD, CTL_DEFAULT), Button(IDC_OTHER, CTL_DEFAULT), Button(IDOK, CTL_DEFAULT)},
         -1,
         1},
        {"disabled default: nothing, not OK",
         {Button(IDOK), Disabled(Button(IDC_OTHER, CTL_DEFAULT))},
         -1,
         -1},
        {"disabled OK", {Field(IDC_FIELD), Disabled(Button(IDOK))}, 0, -1},
        {"OK that is no button", {Field(IDOK)}, -1, -1},
        {"neither default nor OK", {Field(IDC_FIELD), Button(IDC_OTHER)}, 0, -1},
    };
    for (const EnterCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EnterTarget(row.controls, row.focused), row.expected);
    }
}

// The two results differ in the row without OK and Cancel: there Escape does nothing, but a close
// request still cancels.
struct CancelCase {
    const char* name;
    std::vector<DialogControlState> controls;
    bool escapeCancels;
    bool closeCancels;
};

TEST(DialogKeys, EscapeAndCloseCancelUnlessCancelIsDisabled) {
    // A disabled Cancel blocks both ways out even when OK is present, while a hidden but enabled
    // one blocks neither.
    const CancelCase cases[] = {
        {"OK and Cancel", {Button(IDOK), Button(IDCANCEL)}, true, true},
        {"OK only", {Button(IDOK)}, true, true},
        {"neither", {Field(IDC_FIELD), Button(IDC_OTHER)}, false, true},
        {"disabled Cancel", {Button(IDOK), Disabled(Button(IDCANCEL))}, false, false},
        {"hidden Cancel, enabled", {Hidden(Button(IDCANCEL))}, true, true},
    };
    for (const CancelCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EscapeCancels(row.controls), row.escapeCancels);
        EXPECT_EQ(CloseCancels(row.controls), row.closeCancels);
    }
}

struct SearchCase {
    const char* name;
    int startAfter;
    char first;
    int expected;
};

// Items as their first letters; a search matches an item by its first letter.
TEST(DropDownOrder, SearchStartsAfterTheGivenItemAndWraps) {
    // The letter a stands at 0 and 3, b at 1 and 4, c at 2. After start 3 the search tries 4 and
    // then 0. After start 2 it goes 3, 4, 0, 1 and reaches item 2 itself last. A start of 9 lies
    // outside the list and acts like -1.
    const std::string items = "abcab";
    const SearchCase cases[] = {
        {"from the first", -1, 'a', 0},    {"after the start item", 0, 'a', 3},
        {"wraps to the first", 3, 'a', 0}, {"after the last item", 4, 'b', 1},
        {"start out of range", 9, 'b', 1}, {"the start item itself last", 2, 'c', 2},
        {"no match", 0, 'z', -1},
    };
    for (const SearchCase& row : cases) {
        SCOPED_TRACE(row.name);
        const auto matches = [&](int index) { return items[index] == row.first; };
        EXPECT_EQ(SearchFromAfter(static_cast<int>(items.size()), row.startAfter, matches),
                  row.expected);
    }
    // The predicate accepts any index, so -1 can only come from the list being empty.
    EXPECT_EQ(SearchFromAfter(0, -1, [](int) { return true; }), -1);
}

TEST(DropDownOrder, NewItemGoesAfterEveryItemThatSortsBeforeOrWithIt) {
    const std::vector<std::string> items = {"Blues", "Pop", "Pop", "Rock"};
    for (const auto& [text, expected] : std::vector<std::pair<std::string, int>>{
             {"Acid", 0}, {"Pop", 3}, {"Punk", 3}, {"Ska", 4}}) {
        SCOPED_TRACE(text);
        // The comparison includes equal texts, which puts a duplicate behind those already there:
        // "Pop" goes to 3, after both others. It must hold for a leading run of items and for none
        // after it, which needs a sorted list.
        const auto before = [&](int index) { return items[index] <= text; };
        EXPECT_EQ(SortedItemPlace(static_cast<int>(items.size()), before), expected);
    }
}

// A native list answers each item it is asked about with messages: filling the genre list of 149
// items one by one asked about 11,000 of them and took a third of a second under Wine.
TEST(DropDownOrder, NewItemsPlaceIsFoundAskingAboutFewItems) {
    // With 149 items there are 150 possible places. Halving them needs at most 8 questions,
    // because 2^7 = 128 is too few and 2^8 = 256 is enough. The places tried include both ends,
    // where a search is easily off by one.
    constexpr int COUNT = 149;
    for (const int place : {0, 1, 74, COUNT - 1, COUNT}) {
        SCOPED_TRACE(place);
        int asked = 0;
        const auto before = [&](int index) {
            ++asked;
            // Stands for a sorted list in which exactly the first `place` items come before the
            // new one.
            return index < place;
        };
        EXPECT_EQ(SortedItemPlace(COUNT, before), place);
        EXPECT_LE(asked, 8);
    }
    // An empty list gives place 0 whatever the predicate would say.
    EXPECT_EQ(SortedItemPlace(0, [](int) { return true; }), 0);
}

// The place and size are in dialog units; expected holds the four edges in pixels, not a width and
// height.
struct UnitCase {
    const char* name;
    DialogBaseUnits units;
    int x, y, cx, cy;
    CRect expected;
};

TEST(DialogUnits, EdgesRoundToTheNearestPixelSoNeighboursMeet) {
    // Each edge is scaled and rounded by itself, x * 6 / 4 for a width of 6. In the second row the
    // left edge 1.5 becomes 2 and the right edge is 3, just where the neighbour at x = 2 starts.
    // Rounding the width 1.5 to 2 and adding it would give 4 and overlap it. Halves below zero go
    // away from zero too: -4.5 becomes -5.
    const UnitCase cases[] = {
        {"exact", {8, 16}, 4, 8, 40, 16, {8, 16, 88, 48}},
        {"halves round away from zero", {6, 12}, 1, 2, 1, 2, {2, 3, 3, 6}},
        {"the neighbour starts where it ends", {6, 12}, 2, 4, 1, 2, {3, 6, 5, 9}},
        {"negative place", {6, 13}, -3, -5, 3, 5, {-5, -8, 0, 0}},
        {"empty", {7, 13}, 10, 10, 0, 0, {18, 16, 18, 16}},
    };
    for (const UnitCase& row : cases) {
        SCOPED_TRACE(row.name);
        const CRect pixels = DialogUnitsToPixels(row.units, row.x, row.y, row.cx, row.cy);
        EXPECT_EQ((std::vector{pixels.left, pixels.top, pixels.right, pixels.bottom}),
                  (std::vector{row.expected.left, row.expected.top, row.expected.right,
                               row.expected.bottom}));
    }
}

TEST(DialogUnits, AverageWidthIsTheRoundedMeanOfTheLetters) {
    // The argument is the summed width of 52 letters, not a single width. 338 / 52 is exactly 6.5,
    // the smallest sum that gives 7.
    EXPECT_EQ(AverageCharWidth(52 * 6), 6);
    EXPECT_EQ(AverageCharWidth(52 * 6 + 25), 6); // 6.48
    EXPECT_EQ(AverageCharWidth(52 * 6 + 26), 7); // 6.5 rounds up
}

TEST(AccessibleNames, LabelLosesMnemonicMarksTrailingColonAndBlanks) {
    // Only one colon goes from the end, so "A::" keeps its first. A doubled "&" is dropped like a
    // single one and leaves no "&" in the name.
    const std::pair<const char*, const char*> cases[] = {
        {"&Title:", "Title"},
        {"CD Track &Number:", "CD Track Number"},
        {"  File's Path: ", "File's Path:"},
        {"A::", "A:"},
        {"&&:", ""},
        {"", ""},
    };
    for (const auto& [label, name] : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(AccessibleNameFromLabel(label), name);
    }
}

// A name may put a text of its own before its label's name, or stand without a label.
TEST(AccessibleName, TextBeforeTheLabelOrAlone) {
    // A second value of -1 means the entry has no label: its own text is then the whole name, and
    // a label passed in anyway is ignored. Otherwise that text goes straight before the cleaned
    // label, with no blank added.
    const struct {
        AccessibleNameTemplate entry;
        const char* label;
        const char* name;
    } cases[] = {
        {{1, 0}, "&Title:", "Title"},
        {{1, 0, "All -> "}, "&Title:", "All -> Title"},
        {{1, -1, "Status"}, "", "Status"},
        {{1, -1, "Status"}, "ignored:", "Status"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AccessibleNameOf(c.entry, c.label), c.name);
    }
}

struct ProgressCase {
    const char* name;
    int lower, upper, position;
    int previous; // the start position 0, kept inside the range
    int clamped;
    int scaled; // on a scale of 0..200
};

TEST(ProgressRange, PositionStaysInsideTheRangeAndScalesExactly) {
    // Scaling rounds down, so 99999 of 100000 gives 199 and not a full 200. The full int range
    // spans 2^32 - 1, which no int can hold, and the halfway value still has to come out as 100.
    // An empty range scales to 0 instead of dividing by zero.
    const ProgressCase cases[] = {
        {"middle", 0, 10, 5, 0, 5, 100},
        {"below", 10, 20, 3, 10, 10, 0},
        {"above", 10, 20, 99, 10, 20, 200},
        {"reversed range", 20, 10, 15, 10, 15, 0},
        {"empty range", 7, 7, 9, 7, 7, 0},
        {"full int range", INT_MIN, INT_MAX, 0, 0, 0, 100},
        {"one short of the end", 0, 100000, 99999, 0, 99999, 199},
    };
    for (const ProgressCase& row : cases) {
        SCOPED_TRACE(row.name);
        ProgressRange range;
        range.SetRange(row.lower, row.upper);
        // SetPosition returns the position from before the call, which shows what SetRange did to
        // the initial 0: a range of 10 to 20 has already moved it to 10.
        EXPECT_EQ(range.SetPosition(row.position), row.previous);
        EXPECT_EQ(range.Position(), row.clamped);
        EXPECT_EQ(range.Scaled(200), row.scaled);
    }
}

TEST(ProgressRange, NarrowerRangeClampsThePosition) {
    ProgressRange range;
    range.SetRange(0, 1000);
    range.SetPosition(800);
    // SetRange itself pulls the position from 800 down to 500, with no further SetPosition. That
    // is the new upper end, so it scales to the full 50.
    range.SetRange(0, 500);
    EXPECT_EQ(range.Position(), 500);
    EXPECT_EQ(range.Scaled(50), 50);
}

} // namespace
