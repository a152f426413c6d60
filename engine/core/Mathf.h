#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// The engine's usual small numeric helpers, as game rules are written against them.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Where v lies between a and b, 0..1 (0 when a equals b).
    static float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }

    // Euler angles in degrees (0..360) of a rotation made as Quaternion::Euler makes it:
    // z first, then x, then y.
    static Vector3 EulerAngles(const Quaternion& q) {
        float sinX = 2 * (q.w * q.x - q.y * q.z);
        float x = std::fabs(sinX) >= 1 ? std::copysign(90.0f, sinX) : std::asin(sinX) * Rad2Deg;
        float y = std::atan2(2 * (q.w * q.y + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y)) * Rad2Deg;
        float z = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z)) * Rad2Deg;
        auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
        return {wrap(x), wrap(y), wrap(z)};
    }
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b) {
        float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        return d >= 1 ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * Rad2Deg;
    }
    // Spherical interpolation, t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, Quaternion b, float t) {
        t = Clamp01(t);
        float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        if (d < 0) {
            d = -d;
            b = {-b.x, -b.y, -b.z, -b.w};
        }
        float wa, wb;
        if (d > 0.9995f) {
            wa = 1 - t;
            wb = t;
        } else {
            float th = std::acos(d), s = std::sin(th);
            wa = std::sin((1 - t) * th) / s;
            wb = std::sin(t * th) / s;
        }
        Quaternion r{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                     wa * a.w + wb * b.w};
        float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
};

}  // namespace engine
