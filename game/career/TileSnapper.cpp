/*
 * Slides a map tile into its final place the first time its level is reached. Start chooses
 * between switching the tile off, placing it directly and animating it. Update then moves it in
 * two legs, first to height zero and then to finalTilePos, and records the level so that later
 * visits skip the slide. The field speed carries the per-axis velocity from frame to frame.
 */
#include "game/career/TileSnapper.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/data/ValueText.h"

namespace {
// Critically damped smoothing toward a target, one axis (the engine's smooth-damp rule).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The lower limit keeps the division below from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the target: going from 0 to 1 and landing on 1.2 ends at exactly
    // 1, with the velocity cleared so it does not swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
engine::Vector3 SmoothDamp(const engine::Vector3& c, const engine::Vector3& t, engine::Vector3& v, float time, float dt) {
    return {SmoothDamp(c.x, t.x, v.x, time, dt), SmoothDamp(c.y, t.y, v.y, time, dt), SmoothDamp(c.z, t.z, v.z, time, dt)};
}
float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

void TileSnapper::Start() {
    myTransform = &transform();
    standUpPos = transform().position();
    standUpPos.y = 0;
    // With careerNumber 5 and lastTileSnapping 3, a level 6 tile is switched off, a level 4 tile
    // slides and a level 3 tile is placed at once.
    if (StaticValues::careerNumber < tileSnapAtLevel) {
        setEnabled(false);
        return;
    }
    if (StaticValues::lastTileSnapping < tileSnapAtLevel) {
        smoothDamping = true;
    } else {
        transform().localPosition = finalTilePos;
        setEnabled(false);
    }
}

void TileSnapper::Update() {
    if (!smoothDamping) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform& t = transform();
    // Height is tested first on every frame, so finalTilePos must keep the tile within 0.005 of
    // height zero, or this leg takes over again.
    if (std::fabs(t.position().y - standUpPos.y) > 0.005f) {
        // snapSpeed is used as the smoothing time, so a larger value makes the slide slower.
        t.localPosition = SmoothDamp(t.localPosition, standUpPos, speed, snapSpeed, dt);
    } else if (Distance(t.localPosition, finalTilePos) > 0.005f) {
        t.localPosition = SmoothDamp(t.localPosition, finalTilePos, speed, snapSpeed, dt);
    } else {
        // Smoothing only approaches the target, so the last small gap is closed by assignment.
        t.localPosition = finalTilePos;
        smoothDamping = false;
        // Tiles of several levels may finish in one visit: the highest level stays recorded.
        if (tileSnapAtLevel > StaticValues::lastTileSnapping) {
            StaticValues::lastTileSnapping = tileSnapAtLevel;
            StaticValues::UpdateData(StoredKeys::lastTileSnapping, ValueText::FormatInt(tileSnapAtLevel));
        }
        setEnabled(false);
    }
}
