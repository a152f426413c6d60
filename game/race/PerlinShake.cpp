/*
 * Moves the object by two noise curves that fade out over the shake. PlayShake starts one
 * coroutine at a time, and that coroutine samples Noise each frame along a path with a random
 * start. Noise sums the contributions of the four corners of the simplex cell around a point,
 * using the permutation to pick each corner's gradient.
 */
#include "game/race/PerlinShake.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/world/WorldMath.h"

namespace {

// Ken Perlin's permutation, twice over.
const int kPerm[512] = {
#define P                                                                                          \
    151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225, 140, 36, 103, 30, 69,  \
        142, 8, 99, 37, 240, 21, 10, 23, 190, 6, 148, 247, 120, 234, 75, 0, 26, 197, 62, 94, 252, \
        219, 203, 117, 35, 11, 32, 57, 177, 33, 88, 237, 149, 56, 87, 174, 20, 125, 136, 171,     \
        168, 68, 175, 74, 165, 71, 134, 139, 48, 27, 166, 77, 146, 158, 231, 83, 111, 229, 122,   \
        60, 211, 133, 230, 220, 105, 92, 41, 55, 46, 245, 40, 244, 102, 143, 54, 65, 25, 63, 161, \
        1, 216, 80, 73, 209, 76, 132, 187, 208, 89, 18, 169, 200, 196, 135, 130, 116, 188, 159,   \
        86, 164, 100, 109, 198, 173, 186, 3, 64, 52, 217, 226, 250, 124, 123, 5, 202, 38, 147,    \
        118, 126, 255, 82, 85, 212, 207, 206, 59, 227, 47, 16, 58, 17, 182, 189, 28, 42, 223,     \
        183, 170, 213, 119, 248, 152, 2, 44, 154, 163, 70, 221, 153, 101, 155, 167, 43, 172, 9,   \
        129, 22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  \
        228, 251, 34, 242, 193, 238, 210, 144, 12, 191, 179, 162, 241, 81, 51, 145, 235, 249, 14, \
        239, 107, 49, 192, 214, 31, 181, 199, 106, 157, 184, 84, 204, 176, 115, 121, 50, 45, 127, \
        4, 150, 254, 138, 236, 205, 93, 222, 114, 67, 29, 24, 72, 243, 141, 128, 195, 78, 66,     \
        215, 61, 156, 180
    P, P
#undef P
};

// The twelve directions from a cube's centre to its edge midpoints; the % 12 in Noise picks one of
// these rows.
const int kGrad[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1},
                          {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};

// One corner's share: its gradient times the offset, weighted by the fourth power of 0.6 minus the
// squared distance. Beyond that radius it must return 0, since the even power would turn a
// negative weight positive.
float Corner(int gi, float x, float y, float z) {
    float t = 0.6f - x * x - y * y - z * z;
    if (t < 0) return 0;
    t *= t;
    return t * t * (kGrad[gi][0] * x + kGrad[gi][1] * y + kGrad[gi][2] * z);
}

}  // namespace

float PerlinShake::Noise(float xin, float yin, float zin) {
    const float F3 = 1.0f / 3.0f, G3 = 1.0f / 6.0f;
    // Skews the point so that simplex cells line up with whole-number cubes; t below reverses this
    // to get the offset from the cell's first corner.
    const float s = (xin + yin + zin) * F3;
    const int i = static_cast<int>(std::floor(xin + s));
    const int j = static_cast<int>(std::floor(yin + s));
    const int k = static_cast<int>(std::floor(zin + s));
    const float t = (i + j + k) * G3;
    const float x0 = xin - (i - t), y0 = yin - (j - t), z0 = zin - (k - t);
    int i1, j1, k1, i2, j2, k2;
    // Ranks the offsets to find which of the cube's six tetrahedra holds the point. The walk steps
    // along the largest axis first, then the second: offsets 0.5, 0.3, 0.1 give corners (1,0,0)
    // and (1,1,0) before the last, (1,1,1).
    if (x0 >= y0) {
        if (y0 >= z0) { i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 1; k2 = 0; }
        else if (x0 >= z0) { i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 0; k2 = 1; }
        else { i1 = 0; j1 = 0; k1 = 1; i2 = 1; j2 = 0; k2 = 1; }
    } else {
        if (y0 < z0) { i1 = 0; j1 = 0; k1 = 1; i2 = 0; j2 = 1; k2 = 1; }
        else if (x0 < z0) { i1 = 0; j1 = 1; k1 = 0; i2 = 0; j2 = 1; k2 = 1; }
        else { i1 = 0; j1 = 1; k1 = 0; i2 = 1; j2 = 1; k2 = 0; }
    }
    const float x1 = x0 - i1 + G3, y1 = y0 - j1 + G3, z1 = z0 - k1 + G3;
    const float x2 = x0 - i2 + 2 * G3, y2 = y0 - j2 + 2 * G3, z2 = z0 - k2 + 2 * G3;
    const float x3 = x0 - 1 + 3 * G3, y3 = y0 - 1 + 3 * G3, z3 = z0 - 1 + 3 * G3;
    // The mask also wraps negative cells (-1 becomes 255), so the pattern repeats every 256 cells.
    // The largest index below is 255 + 1 + 255 = 511, which is why the table is stored twice.
    const int ii = i & 255, jj = j & 255, kk = k & 255;
    const float n = Corner(kPerm[ii + kPerm[jj + kPerm[kk]]] % 12, x0, y0, z0) +
                    Corner(kPerm[ii + i1 + kPerm[jj + j1 + kPerm[kk + k1]]] % 12, x1, y1, z1) +
                    Corner(kPerm[ii + i2 + kPerm[jj + j2 + kPerm[kk + k2]]] % 12, x2, y2, z2) +
                    Corner(kPerm[ii + 1 + kPerm[jj + 1 + kPerm[kk + 1]]] % 12, x3, y3, z3);
    // A sum of 0 gives 0.5, which Shake turns back into no offset.
    return (32 * n + 1) * 0.5f;
}

void PerlinShake::OnEnable() {
    // A shake cut short by disabling would leave the flag set, and PlayShake would then refuse
    // every later call.
    inShake = false;
    StopAllCoroutines();
}

void PerlinShake::PlayShake() {
    // A shake started during another would take the displaced position as its start and return
    // there.
    if (inShake) return;
    StopAllCoroutines();
    StartCoroutine(Shake());
}

engine::Routine PerlinShake::Shake() {
    inShake = true;
    float e = 0;
    const engine::Vector3 start = transform().localPosition;
    // A random place on the noise, so that successive shakes differ.
    const float r = engine::Random::Range(-1000.0f, 1000.0f);
    while (e < duration) {
        e += static_cast<float>(engine::Time::deltaTime());
        const float p = e / duration;
        // Stays 1 until p is 0.5, is 0.5 at p = 0.75, and is 0 from p = 1 on, even when the last
        // frame overshoots the duration.
        const float damper = 1 - WorldMath::Clamp(2 * p - 1, 0, 1);
        const float x = r + p * speed;
        // Sampled along different axes, so the sideways and vertical movements are not the same
        // curve.
        const float a = Noise(x, 0, 0), b = Noise(0, x, 0);
        transform().localPosition = {(2 * a - 1) * damper * magnitude,
                                     (2 * b - 1) * damper * magnitude, start.z};
        co_await engine::NextFrame{};
    }
    transform().localPosition = start;
    inShake = false;
}
