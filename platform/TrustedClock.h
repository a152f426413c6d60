#pragma once
#include <chrono>
#include <functional>

namespace platform {

// A clock the player cannot move by changing the device time: it starts from the system
// clock at first use and then runs on the monotonic clock. Tests give it a start and a
// monotonic source of their own (the engine's manual clock).
class TrustedClock {
public:
    using time_point = std::chrono::system_clock::time_point;

    static time_point Now();
    // From now on the trusted time is `start` plus the seconds `monotonicSeconds` has moved
    // since this call.
    static void Use(time_point start, std::function<double()> monotonicSeconds);
    // Back to the system clock and the steady clock, anchored at the next use.
    static void Reset();
};

}  // namespace platform
