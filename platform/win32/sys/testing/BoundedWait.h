#pragma once
// For tests: waiting for what another thread or process does, bounded in time.

#include <chrono>
#include <thread>

// True as soon as `condition()` is true, checked every 20 ms; false when it was still false after
// `seconds`.
template <typename Condition> bool WaitUntil(Condition condition, unsigned seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
