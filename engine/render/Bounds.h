/*
 * Keeps a box as centre and half sizes, and goes through its low and high corners whenever it has
 * to grow or test a point.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Vector3.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

// An axis-aligned box by its centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, so a size of 4 is stored as an extent of 2.
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(const Vector3& p) {
        // Grows from the current box, so the old centre stays inside; start from a box at the
        // first point to fit a set of points.
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void Encapsulate(const Bounds& b) {
        // Two opposite corners are enough, as both boxes share the same axes.
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    bool Contains(const Vector3& p) const {
        Vector3 lo = min(), hi = max();
        // Points on a face count as inside.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // The box that holds this one after a transform.
    Bounds Transformed(const Matrix4x4& t) const {
        Vector3 c = t.MultiplyPoint3x4(center);
        Vector3 e;
        // Absolute values add up each axis's furthest reach; signed terms could cancel. Unit
        // extents turned 45 degrees about z reach 0.707 + 0.707 = 1.414 along x.
        for (int r = 0; r < 3; ++r) {
            float s = std::fabs(t(r, 0)) * extents.x + std::fabs(t(r, 1)) * extents.y +
                      std::fabs(t(r, 2)) * extents.z;
            (r == 0 ? e.x : r == 1 ? e.y : e.z) = s;
        }
        Bounds b;
        b.center = c;
        b.extents = e;
        return b;
    }
};

}  // namespace engine
