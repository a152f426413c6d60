/*
 * Builds and applies the transforms that take a point from object space to clip space. Matrices
 * act on column vectors, so in a product the right-hand one is applied first: projection * view *
 * TRS runs from object to clip space. TRS places an object, View undoes the placement of a camera,
 * and Perspective or Ortho maps what lies in front of it to clip space. The builders start from a
 * default matrix, which is the identity, and write only the elements that differ.
 */
#pragma once
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// A 4x4 matrix stored column by column (as GL reads it): m[column * 4 + row].
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    // Takes the row first although storage runs by column: (0, 3), the x translation, is m[12].
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    // The result applies `o` first, then this matrix, so swapping the operands generally changes
    // the transform.
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += (*this)(rr, k) * o(k, c);
                r(rr, c) = s;
            }
        return r;
    }

    // A point through the full matrix, divided by w.
    Vector3 MultiplyPoint(const Vector3& p) const {
        float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
        float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        // With w at 0 there is nothing to divide by and x, y, z come back as they are; with w at 1
        // the division would change nothing.
        if (w != 0 && w != 1) return {x / w, y / w, z / w};
        return {x, y, z};
    }
    // A point through the affine part only.
    Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Leaves out the translation column, as a direction has no position. The result keeps any
    // scale and is not normalized.
    Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    // x, y, z and w of a point through the full matrix.
    void Transform4(const Vector3& p, float out[4]) const {
        // No division by w here, so the caller can still test w, which a perspective matrix sets
        // to the view depth.
        for (int r = 0; r < 4; ++r) out[r] = m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z + m[12 + r];
    }

    // Scales first, then rotates, then translates. The rotation terms hold only for a unit
    // quaternion. Each column is the rotated axis times its scale: with no rotation and a scale of
    // (2, 3, 4) the diagonal is 2, 3, 4, 1.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
        Matrix4x4 r;
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        r(0, 0) = (1 - 2 * (yy + zz)) * s.x;
        r(1, 0) = (2 * (xy + wz)) * s.x;
        r(2, 0) = (2 * (xz - wy)) * s.x;
        r(0, 1) = (2 * (xy - wz)) * s.y;
        r(1, 1) = (1 - 2 * (xx + zz)) * s.y;
        r(2, 1) = (2 * (yz + wx)) * s.y;
        r(0, 2) = (2 * (xz + wy)) * s.z;
        r(1, 2) = (2 * (yz - wx)) * s.z;
        r(2, 2) = (1 - 2 * (xx + yy)) * s.z;
        r(0, 3) = t.x;
        r(1, 3) = t.y;
        r(2, 3) = t.z;
        return r;
    }

    // The view of a camera at `position` turned by `rotation`, looking along its +z.
    static Matrix4x4 View(const Vector3& position, const Quaternion& rotation) {
        // Undoes the camera's placement: the inverse rotation, then the camera position negated
        // and turned by it. A camera at (0, 0, -5) with no rotation gives a translation of (0, 0,
        // 5), so the world origin lands 5 units in front of it.
        Matrix4x4 rt = TRS({}, rotation.Inverse(), Vector3::one());
        Vector3 t = rt.MultiplyVector(-position);
        rt(0, 3) = t.x;
        rt(1, 3) = t.y;
        rt(2, 3) = t.z;
        return rt;
    }

    // Projections for a view that looks along +z, into GL's clip space (depth -1..1).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
        Matrix4x4 r;
        // Dividing by 360 rather than 180 converts to radians and halves the angle in one step: 90
        // degrees gives tan(45 degrees) = 1, so f is 1.
        float f = 1.0f / std::tan(fovYDegrees * 3.14159265358979f / 360.0f);
        r(0, 0) = f / aspect;
        r(1, 1) = f;
        // These two terms take nearZ to -1 and farZ to 1 after the division by w. For 1 and 3 they
        // are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1. The planes
        // must differ, and nearZ must not be 0, or depth no longer varies with z.
        r(2, 2) = (farZ + nearZ) / (farZ - nearZ);
        r(2, 3) = -2 * farZ * nearZ / (farZ - nearZ);
        // Copies the view z into w, which makes distant things smaller. The 1 that the identity
        // left at (3, 3) has to be cleared, or w would be z + 1.
        r(3, 2) = 1;
        r(3, 3) = 0;
        return r;
    }
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearZ,
                           float farZ) {
        // Each axis is scaled to a length of 2 and then shifted to centre on 0. With left 0 and
        // right 10, x is scaled by 0.2 and moved by -1, so 0 maps to -1 and 10 to 1. Opposite
        // edges must differ, as their distance is the divisor.
        Matrix4x4 r;
        r(0, 0) = 2 / (right - left);
        r(1, 1) = 2 / (top - bottom);
        r(2, 2) = 2 / (farZ - nearZ);
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
        return r;
    }

    // The inverse of a general matrix; identity when it has none.
    Matrix4x4 inverse() const {
        // Fills inv with the adjugate, the transposed cofactors, which becomes the inverse once
        // divided by the determinant.
        const float* a = m;
        float inv[16];
        inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
                 a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
        inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
                 a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
        inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
                 a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
        inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
                  a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
        inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
                 a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
        inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
                 a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
        inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
                 a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
        inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
                  a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
        inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
                 a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
        inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
                 a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
        inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
                  a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
        inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
                  a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
        inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
                 a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
        inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
                 a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
        inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
                  a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
        inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
                  a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
        // The first row of the adjugate times the first column of the matrix gives the
        // determinant, reusing cofactors already worked out.
        float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
        Matrix4x4 r;
        // r is still the identity here. The limit also catches very small scales: 1e-7 on all
        // three axes has a determinant of about 1e-21 and yields the identity.
        if (std::fabs(det) < 1e-20f) return r;
        for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
        return r;
    }
};

}  // namespace engine
