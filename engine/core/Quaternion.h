/*
 * Builds rotations from an axis and an angle, combines them by multiplication and applies them to
 * vectors. The operations count on a length of 1 and do not restore it themselves.
 */
#pragma once
#include <cmath>

#include "engine/core/Vector3.h"

namespace engine {

// Rotation as a unit quaternion; Euler angles in degrees, applied z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Works out q * v * inverse(q) with two cross products instead of two full quaternion
    // products; the shortcut holds only at length 1.
    Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion& o) const = default;

    // Negating x, y and z inverts the rotation only while the length is 1, since nothing is
    // divided by the squared length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        Vector3 n = axis.normalized();
        // Half the angle in radians: 90 degrees gives h = pi / 4, about 0.785.
        float h = degrees * 3.14159265358979f / 360.0f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quaternion Euler(float ex, float ey, float ez) {
        // The rightmost factor acts on a vector first, hence z, then x, then y.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) *
               AngleAxis(ez, Vector3::forward());
    }
};

}  // namespace engine
