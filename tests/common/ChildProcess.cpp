/*
 * Forks the test process to run an action: RunInChild waits for its result, while StartChild
 * returns with the child still running, once a byte through a pipe has told that it began.
 */
#include "tests/common/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

int RunInChild(const std::function<int()>& action, unsigned seconds) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(seconds);
        // _exit skips the exit handlers and buffered output copied from the parent. The exit code
        // keeps 8 bits, so 256 arrives as 0.
        _exit(action());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

pid_t StartChild(const std::function<void()>& action) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        const bool told = write(ready[1], "g", 1) == 1;
        action();
        _exit(told ? 0 : 2);
    }
    // With this end left open, the read below would block forever if the child died before
    // writing.
    close(ready[1]);
    char go = 0;
    const bool started = child > 0 && read(ready[0], &go, 1) == 1;
    close(ready[0]);
    return started ? child : -1;
}
