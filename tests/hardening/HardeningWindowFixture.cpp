/*
 * A button press runs under a process-wide alarm: Press arms it, forwards to PressAnswering and
 * disarms it on return; should it fire first, the handler prints a message and ends the process
 * with status 124.
 */
#include "tests/hardening/HardeningWindowFixture.h"

#include <csignal>
#include <unistd.h>

namespace {

// Runs inside a signal handler, so it keeps to write and _exit, which are async-signal-safe.
void ReportHang(int) {
    constexpr char MESSAGE[] = "a button press blocked for longer than its time limit\n";
    (void)!write(STDERR_FILENO, MESSAGE, sizeof MESSAGE - 1);
    _exit(124);
}

// Ends the process with a message when its life lasts longer than the limit.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) {
        std::signal(SIGALRM, ReportHang);
        alarm(seconds);
    }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

} // namespace

std::vector<UiDriver::SeenModal> HardeningWindowTest::Press(int buttonId,
                                                            const std::vector<int>& answers) {
    const Watchdog bound(PRESS_SECONDS);
    return PressAnswering(buttonId, answers);
}
