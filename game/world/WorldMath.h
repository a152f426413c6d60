#pragma once
#include <algorithm>
#include <cmath>

// The small number helpers the car's instruments, sound and cameras share. Lerp clamps its
// fraction to 0..1, as the rules written against it expect.
class WorldMath {
public:
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Where v lies between a and b, 0..1 (0 when a equals b).
    static float InverseLerp(float a, float b, float v) {
        if (a == b) return 0.0f;
        return Clamp01((v - a) / (b - a));
    }
    // The shortest way round from a to b, in degrees.
    static float DeltaAngle(float a, float b) {
        float d = std::fmod(b - a, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
};
