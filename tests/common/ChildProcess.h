#pragma once
// A step run in a forked child: with fewer privileges, under a system-call filter, or where a
// crash or a blocked call must not take the test program with it.

#include <functional>

// Runs the action in a forked child and gives its exit code, or minus the signal that ended it
// (-1000 when there was no child to wait for). The child is killed after `seconds`, so a call
// that blocks fails the test instead of hanging it.
int RunInChild(const std::function<int()>& action, unsigned seconds = 5);
