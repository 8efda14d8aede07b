#pragma once
// CEdit: a one-line edit field of a dialog.
//
// Provides: the limit and the character filters that everything the user enters obeys: typing,
// input methods, pasting (keys, menu, the primary selection) and dropped text. An insertion keeps
// what the field can take and leaves the rest out; when anything is left out, a short tip at the
// field says why and the system beeps. Text set by the program (SetWindowText) is taken whole.
// Fields with the template style CTL_DIGITS take digits only; CTL_READONLY fields take nothing
// from the user.
// Leaves out: selection, undo, multi-line editing.

#include "platform/Wnd.h"

class CEdit : public CWnd {
public:
    // At most nChars characters can be entered; 0 restores the default (no practical limit).
    void LimitText(int nChars);
    // Characters for which accepts() gives false are left out of what the user enters, and the
    // tip then shows refusedText; nullptr accepts all.
    void SetCharacterFilter(bool (*accepts)(char32_t codePoint), const char* refusedText);
};
