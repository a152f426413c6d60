/*
 * Computes the time as a fixed start plus the seconds a monotonic source has moved since. Now
 * anchors itself when nothing has, Use sets the anchor explicitly, and Reset drops it.
 */
#include "platform/TrustedClock.h"

#include <mutex>

namespace platform {

namespace {
struct State {
    std::mutex mutex;
    bool anchored = false;
    TrustedClock::time_point start;
    double startMono = 0;
    std::function<double()> mono;
};
State& S() {
    static State s;
    return s;
}
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

TrustedClock::time_point TrustedClock::Now() {
    auto& s = S();
    // The source is called with this lock held, so it must not call the clock itself: the mutex is
    // not recursive.
    std::lock_guard lock(s.mutex);
    if (!s.anchored) {
        s.mono = SteadySeconds;
        s.start = std::chrono::system_clock::now();
        s.startMono = s.mono();
        s.anchored = true;
    }
    // Anchored at 12:00:00 with the source at 5.0, a reading of 7.5 gives 12:00:02.5.
    double elapsed = s.mono() - s.startMono;
    return s.start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double>(elapsed));
}

void TrustedClock::Use(time_point start, std::function<double()> monotonicSeconds) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.mono = monotonicSeconds ? std::move(monotonicSeconds) : std::function<double()>(SteadySeconds);
    s.start = start;
    // Read from the new source, since two sources need not share a zero point.
    s.startMono = s.mono();
    s.anchored = true;
}

void TrustedClock::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.anchored = false;
    s.mono = nullptr;
}

}  // namespace platform
