#pragma once
// The keyboard of a dialog as decisions over its controls: which control Tab reaches, which button
// Enter presses, whether Escape or a close request cancels. The backend reports what its controls
// are now and carries out the answer. No window system inside.

#include "platform/Types.h"

#include <span>

// One control of a dialog, in creation order.
struct DialogControlState {
    int id;          // the template's control number
    DWORD style;     // the template's CTL_ flags
    bool pushButton; // a push button (OK and Cancel included)
    bool shown;      // not hidden
    bool enabled;
    bool focusable; // the backend can give it the keyboard focus at all
};

// The index of the control Tab (forward) or Shift+Tab moves the focus to from the control at index
// from (-1 when none of them has the focus): the next visible, enabled, focusable control with
// CTL_TABSTOP in creation order, wrapping at either end. -1 when there is none.
int NextTabStop(std::span<const DialogControlState> controls, int from, bool forward);

// The index of the push button Enter presses, focused being the index of the control with the
// focus, or -1: the focused push button; else the first push button with CTL_DEFAULT; else the
// IDOK button. -1 when there is none, or when the default or OK button is disabled.
int EnterTarget(std::span<const DialogControlState> controls, int focused);

// Escape sends IDCANCEL when the IDCANCEL control is enabled, or when there is none but there is an
// IDOK control: a dialog with neither OK nor Cancel stays open.
bool EscapeCancels(std::span<const DialogControlState> controls);

// A close request that no message map handles sends IDCANCEL, unless the IDCANCEL control is
// disabled.
bool CloseCancels(std::span<const DialogControlState> controls);
