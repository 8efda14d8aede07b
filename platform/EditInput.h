#pragma once
// What a one-line edit field takes. Every way text enters a field (typing, an input method, a
// paste, the primary selection, a drop) is one insertion judged here, so each window-system
// backend applies the same rule and no path has checks of its own. No window system inside.
//
// Provides: the insertion rule, the one insertion that turns one text into another (for backends
// that see only the text an edit would give), and the texts that say what was left out.
// Leaves out: text the program sets itself, which the field takes whole.

#include <cstddef>
#include <string>
#include <string_view>

struct EditLimits {
    std::size_t chars = 0;   // at most this many characters (code points); 0: no limit
    bool digitsOnly = false; // only 0 to 9
    // Characters for which accepts() gives false are left out, and refusedText says why;
    // nullptr accepts every character.
    bool (*accepts)(char32_t codePoint) = nullptr;
    const char* refusedText = "";
};

// Why characters of an insertion were left out, as bits.
enum EditRefusal : unsigned {
    EDIT_REFUSED_NONE = 0,
    EDIT_REFUSED_NOT_DIGIT = 1u << 0,
    EDIT_REFUSED_BY_FILTER = 1u << 1,
    EDIT_REFUSED_NO_ROOM = 1u << 2,
};

struct EditOutcome {
    std::u32string text; // the field's text afterwards
    std::size_t cursor;  // just after what was inserted
    unsigned refused;    // EditRefusal bits: what was left out
};

// Replaces text[selStart, selEnd) (positions in code points, clamped to the text) by what the
// field takes of `inserted`: line breaks and other control characters are dropped without a word
// (a one-line field has no place for them); characters the digit rule or the filter refuses are
// left out; the rest is cut so that the text stays within the limit. The text outside the
// selection is kept whole, even when it is longer than the limit already. When every character
// was refused, the text stays as it was, the selection included.
EditOutcome InsertIntoEdit(std::u32string_view text, std::size_t selStart, std::size_t selEnd,
                           std::u32string_view inserted, const EditLimits& limits);

// The one replacement of before[start, end) by `inserted` that gives `after`, for an edit that
// leaves the cursor at `cursorAfter` just behind what it inserted (a deletion inserts nothing).
// Where the texts repeat themselves several replacements would do; this one keeps the longest
// unchanged end behind the cursor and then the longest unchanged beginning.
struct EditChange {
    std::size_t start;
    std::size_t end;
    std::u32string_view inserted; // a view into `after`
};
EditChange ChangeBetween(std::u32string_view before, std::u32string_view after,
                         std::size_t cursorAfter);

// The tip that says what was left out: one line per reason, in the order of EditRefusal; "" for
// EDIT_REFUSED_NONE.
std::string EditRefusalText(unsigned refused, const EditLimits& limits);
