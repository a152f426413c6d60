/*
 * Keeps the engine's times as static state that the getters read and that Engine, as a friend, may
 * write. While inFixed_ is set, deltaTime and time answer with the physics step and the physics
 * time, so the same game code works in either kind of update.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

double Time::timeScale = 1.0;
double Time::fixedDeltaTime = 0.02;
double Time::maximumDeltaTime = 1.0 / 3.0;
double Time::deltaTime_ = 0, Time::unscaledDeltaTime_ = 0, Time::time_ = 0,
       Time::unscaledTime_ = 0, Time::fixedTime_ = 0, Time::realtime_ = 0, Time::levelLoadTime_ = 0;
long long Time::frameCount_ = 0;
bool Time::inFixed_ = false;

double Time::deltaTime() { return inFixed_ ? fixedDeltaTime : deltaTime_; }
double Time::unscaledDeltaTime() { return unscaledDeltaTime_; }
double Time::time() { return inFixed_ ? fixedTime_ : time_; }
double Time::unscaledTime() { return unscaledTime_; }
double Time::fixedTime() { return fixedTime_; }
double Time::realtimeSinceStartup() { return realtime_; }
long long Time::frameCount() { return frameCount_; }
bool Time::inFixedTimeStep() { return inFixed_; }
double Time::timeSinceLevelLoad() {
    double t = time() - levelLoadTime_;
    return t > 0 ? t : 0;  // a physics step of the load's own frame may lie just before it
}

// Repeats the starting values of the definitions above; a default changed in one place has to
// change in the other.
void Time::Reset() {
    timeScale = 1.0;
    fixedDeltaTime = 0.02;
    maximumDeltaTime = 1.0 / 3.0;
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = fixedTime_ = realtime_ = 0;
    levelLoadTime_ = 0;
    frameCount_ = 0;
    inFixed_ = false;
}

double RealClock::Now() {
    using namespace std::chrono;
    // The epoch of this clock is arbitrary, so only the difference between two readings has a
    // meaning.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
