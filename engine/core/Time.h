#pragma once

namespace engine {

// Game time and real time, in double precision. Game time runs at `timeScale`; physics runs
// in fixed steps of `fixedDeltaTime` seconds of game time.
class Time {
public:
    static double timeScale;
    static double fixedDeltaTime;
    // The most game time one frame may advance (a long stall does not run a burst of steps).
    static double maximumDeltaTime;

    static double deltaTime();  // the fixed step while inside FixedUpdate
    static double unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double fixedTime();
    static double realtimeSinceStartup();
    static long long frameCount();
    static bool inFixedTimeStep();
    // Game time since the last single-mode scene load finished (its builder ran).
    static double timeSinceLevelLoad();
    // Engine: a single-mode scene load has just finished.
    static void MarkLevelLoaded() { levelLoadTime_ = time_; }

private:
    friend class Engine;
    static void Reset();
    static double deltaTime_, unscaledDeltaTime_, time_, unscaledTime_, fixedTime_, realtime_;
    static double levelLoadTime_;
    static long long frameCount_;
    static bool inFixed_;
};

// Where the engine reads the time: the system's monotonic clock in the app, a hand-driven one
// in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;  // seconds
};

class RealClock : public Clock {
public:
    double Now() override;
};

class ManualClock : public Clock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace engine
