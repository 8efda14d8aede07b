#pragma once
// For tests: modal dialogs of this thread (message boxes, the open-file dialog, the layer's modal
// runs) handed to the test's answer inside their own message loop, as soon as that loop runs.

#include "platform/win32/sys/NativeDialog.h"

// From now on answer(dialog) is called once for each dialog that opens modally, inside its loop:
// a visible, enabled top-level dialog of this thread found while a loop other than the tests'
// own (HandleWaitingInput) runs (a modal loop, a menu's), and not on screen already when the
// tests' own loop last started outside any handler (a modeless dialog of the test).
void WatchModalDialogs(void (*answer)(NativeWindow dialog));
// Handles the messages waiting now and those they cause, as the program's loops would; the watch
// does not act in this loop itself.
void HandleWaitingInput();
// Takes away a request to quit that waits in the queue (it stays there for the loops outside once
// a loop saw it), so that it ends no loop after the test that made it.
void DropQuitRequest();
// Handles messages until ended() is true or the time is up; false when the time ran out.
bool HandleInputUntil(bool (*ended)(NativeWindow), NativeWindow window, unsigned milliseconds);
// Closes the dialog as a user would give up on it: Escape, then Cancel, then ends it.
void ForceCloseDialog(NativeWindow dialog);
