#pragma once
// CEdit: a one-line edit field of a dialog.
//
// Provides: the typing limit and a filter of the characters that typing may enter. Both restrict
// only typing (and pasting), never text set by the program (SetWindowText). Fields with the
// template style CTL_DIGITS take digits only; CTL_READONLY fields take no typing at all.
// Leaves out: selection, undo, multi-line editing.

#include "platform/Wnd.h"

class CEdit : public CWnd {
public:
    // At most nChars characters can be typed; 0 restores the default (no practical limit).
    void LimitText(int nChars);
    // Characters for which accepts() gives false cannot be typed; nullptr accepts all.
    void SetCharacterFilter(bool (*accepts)(char32_t codePoint));
};
