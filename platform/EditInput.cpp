/*
 * Builds the field's next text from the part before the selection, the characters the limits
 * accept, and the part behind it. InsertIntoEdit gathers the reasons for what it leaves out as
 * bits, and EditRefusalText turns those bits into the tip, so both need the same EditLimits. For a
 * backend that sees only the resulting text, ChangeBetween recovers the insertion to be judged.
 * Nothing is kept between calls.
 */
#include "platform/EditInput.h"

#include <algorithm>
#include <limits>

namespace {

// Line breaks, tabs and the other C0 controls, and DEL: what a copied line brings along.
bool IsControl(char32_t c) {
    return c < U' ' || c == U'\x7F';
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Gives one reason per character; the digit rule comes first, so a digits-only field asks the
// filter about 0 to 9 alone.
unsigned RefusalOf(char32_t c, const EditLimits& limits) {
    if (limits.digitsOnly && !IsDigit(c))
        return EDIT_REFUSED_NOT_DIGIT;
    if (limits.accepts != nullptr && !limits.accepts(c))
        return EDIT_REFUSED_BY_FILTER;
    return EDIT_REFUSED_NONE;
}

// Text already over the limit leaves no room: with 12 kept and a limit of 10, the unsigned
// difference would wrap around.
std::size_t RoomBeside(std::size_t kept, const EditLimits& limits) {
    if (limits.chars == 0)
        return std::numeric_limits<std::size_t>::max();
    return kept >= limits.chars ? 0 : limits.chars - kept;
}

std::size_t CommonPrefix(std::u32string_view a, std::u32string_view b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

std::size_t CommonSuffix(std::u32string_view a, std::u32string_view b) {
    return static_cast<std::size_t>(
        std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin());
}

} // namespace

EditOutcome InsertIntoEdit(std::u32string_view text, std::size_t selStart, std::size_t selEnd,
                           std::u32string_view inserted, const EditLimits& limits) {
    selEnd = std::min(selEnd, text.size());
    selStart = std::min(selStart, selEnd);
    const std::size_t room = RoomBeside(text.size() - (selEnd - selStart), limits);
    // Refused characters go first, and only what is left counts against the room: a paste
    // of "a\u03A9b" into a field with room for two gives "ab".
    std::u32string taken;
    unsigned refused = EDIT_REFUSED_NONE;
    for (const char32_t c : inserted) {
        if (IsControl(c))
            continue;
        const unsigned why = RefusalOf(c, limits);
        // A full field doesn't end the loop, so later characters still add their reasons: "12x" in
        // a digits-only field with room for one takes "1" and reports both bits.
        if (why == EDIT_REFUSED_NONE && taken.size() == room)
            refused |= EDIT_REFUSED_NO_ROOM;
        else if (why == EDIT_REFUSED_NONE)
            taken += c;
        refused |= why;
    }
    // An empty insertion, or one of control characters alone, sets no bit and so goes on to delete
    // the selection.
    if (taken.empty() && refused != EDIT_REFUSED_NONE)
        return {std::u32string(text), selEnd, refused};
    std::u32string result(text.substr(0, selStart));
    result += taken;
    result += text.substr(selEnd);
    return {std::move(result), selStart + taken.size(), refused};
}

EditChange ChangeBetween(std::u32string_view before, std::u32string_view after,
                         std::size_t cursorAfter) {
    cursorAfter = std::min(cursorAfter, after.size());
    // The cursor settles which of several equal characters is new: from "aa" to "aaa", cursor 3
    // gives tail 0 and an insertion at 2, cursor 1 gives tail 2 and an insertion at 0.
    const std::size_t tail =
        std::min({CommonSuffix(before, after), after.size() - cursorAfter, before.size()});
    // The head is sought only in front of the tail; if they overlapped, the length of the inserted
    // part would wrap below zero.
    const std::size_t head =
        CommonPrefix(before.substr(0, before.size() - tail), after.substr(0, after.size() - tail));
    return {head, before.size() - tail, after.substr(head, after.size() - tail - head)};
}

std::string EditRefusalText(unsigned refused, const EditLimits& limits) {
    std::string text;
    const auto addLine = [&text](const std::string& line) {
        text += text.empty() ? line : "\n" + line;
    };
    if (refused & EDIT_REFUSED_NOT_DIGIT)
        addLine("Only digits can be typed here.");
    if (refused & EDIT_REFUSED_BY_FILTER)
        addLine(limits.refusedText);
    if (refused & EDIT_REFUSED_NO_ROOM) {
        const std::string chars = std::to_string(limits.chars);
        addLine("This field holds at most " + chars +
                (limits.chars == 1 ? " character." : " characters."));
    }
    return text;
}
