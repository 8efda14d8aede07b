#pragma once
// Every change a user makes to a native edit field's text, judged by the layer: the field then
// holds what the layer's rule takes of it. Plain C++: texts are UTF-32, positions in characters.

#include "platform/win32/sys/NativeDialog.h"

#include <cstddef>
#include <string>
#include <string_view>

struct NativeEditVerdict {
    std::u32string text; // what the field holds now
    std::size_t cursor;
    std::string tip; // UTF-8; "" when nothing was left out
};

using NativeEditJudge = NativeEditVerdict (*)(NativeWindow edit, std::u32string_view before,
                                              std::u32string_view after, std::size_t cursorAfter);

// From now on each change of the text by the user (typing, deleting, pasting by key or by the
// context menu, undoing, an input method, another program's EM_REPLACESEL) is given to judge; the
// field takes the verdict's text and cursor, and a tip with a beep says what was left out. Texts
// the program sets (WM_SETTEXT) are not judged. Once per field.
void JudgeUserEdits(NativeWindow edit, NativeEditJudge judge);
