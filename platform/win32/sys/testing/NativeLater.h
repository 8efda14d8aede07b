#pragma once
// For tests: work done later from this thread's message loop, as the window system's timers and
// painting run it.

#include "platform/win32/sys/NativeDialog.h"

#include <functional>

// Calls run() once, after `milliseconds`, from whichever loop of this thread runs then. Stopping
// before that (StopLater with the number it gave) calls nothing.
unsigned StartLater(int milliseconds, std::function<void()> run);
void StopLater(unsigned number);
// Asks for the whole window to be painted again, as when it is uncovered, and calls
// whenPainted() inside the paint this causes, before the window paints itself; once.
void RepaintCalling(NativeWindow window, std::function<void()> whenPainted);
// Forgets the call of RepaintCalling when it did not run yet.
void ForgetRepaintCall(NativeWindow window);
