// poll.h: the one polling wait of the C++ tests, for conditions that nothing signals.
#ifndef KAVELO_TESTS_COMMON_POLL_H
#define KAVELO_TESTS_COMMON_POLL_H

#include <chrono>
#include <functional>
#include <thread>

// Checks done() every interval_ms until it holds (true) or timeout_ms have passed (false).
// done() runs at least once, and once more at the end of the time.
inline bool poll_until(const std::function<bool()> &done, int timeout_ms, int interval_ms = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return done();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(interval_ms));
    }
    return true;
}

#endif
