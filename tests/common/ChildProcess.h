#pragma once
// A step run in a forked child: with fewer privileges, under a system-call filter, or where a
// crash or a blocked call must not take the test program with it.

#include <functional>
#include <sys/types.h>

// Runs the action in a forked child and gives its exit code, or minus the signal that ended it
// (-1000 when there was no child to wait for). The child is killed after `seconds`, so a call
// that blocks fails the test instead of hanging it.
int RunInChild(const std::function<int()>& action, unsigned seconds = 5);

// Starts a child that runs the action and exits with 0, and gives its process id once the child
// has begun the action, or -1. For tests that kill the child at a moment of their choosing; the
// caller waits for it.
pid_t StartChild(const std::function<void()>& action);
