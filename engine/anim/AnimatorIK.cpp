/*
 * Puts limbs on their goals by turning or moving bones, and undoes that on the next pass so
 * placements don't pile up. Pass drives it: Restore on each goal, then the receivers, then Place,
 * which saves the animated pose, moves the limb and calls Remember to record the result. Goals and
 * weights persist between passes until set again.
 */
#include "engine/anim/AnimatorIK.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/anim/AnimatorIKReceiver.h"
#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {

namespace {
Transform* Bone(const Ref<Transform>& r, int i, const Ref<Transform>& mid, const Ref<Transform>& root) {
    return i == 0 ? root.get() : i == 1 ? mid.get() : r.get();
}
}  // namespace

// Middle and root count only as a pair; with one missing, the end bone is placed directly.
// Clearing `placed` keeps the pose saved for the former bones from being restored onto the new
// ones.
void AnimatorIK::SetBone(AvatarIKGoal goal, Transform* end, Transform* mid, Transform* root) {
    Goal& g = Of(goal);
    g.end = end;
    g.mid = mid && root ? mid : nullptr;
    g.root = mid && root ? root : nullptr;
    g.placed = false;
}

void AnimatorIK::SetPositionWeight(AvatarIKGoal goal, float w) { Of(goal).positionWeight = Mathf::Clamp01(w); }
void AnimatorIK::SetRotationWeight(AvatarIKGoal goal, float w) { Of(goal).rotationWeight = Mathf::Clamp01(w); }

bool AnimatorIK::HasBones() const {
    for (const Goal& g : goals_)
        if (g.end) return true;
    return false;
}

Quaternion AnimatorIK::FromToRotation(const Vector3& from, const Vector3& to) {
    const float lf = from.magnitude(), lt = to.magnitude();
    if (lf < 1e-9f || lt < 1e-9f) return Quaternion::identity();
    const Vector3 u = from / lf, v = to / lt;
    const float d = Vector3::Dot(u, v);
    if (d > 0.999999f) return Quaternion::identity();
    if (d < -0.999999f) {
        // Half a turn about any axis across the direction.
        Vector3 axis = Vector3::Cross(Vector3::right(), u);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), u);
        return Quaternion::AngleAxis(180, axis);
    }
    const Vector3 c = Vector3::Cross(u, v);
    // The cross product with 1 + d as w is a multiple of the wanted quaternion, so normalizing is
    // enough. For a right angle d = 0 and w becomes 0.707, the cosine of 45 degrees.
    Quaternion q{c.x, c.y, c.z, 1 + d};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

void AnimatorIK::SolveTwoBone(Transform& root, Transform& mid, Transform& end, const Vector3& target) {
    const Vector3 a = root.position(), b = mid.position(), c = end.position();
    const float upper = (b - a).magnitude(), lower = (c - b).magnitude();
    if (upper < 1e-6f || lower < 1e-6f) return;
    const Vector3 toTarget = target - a;
    const float reach = toTarget.magnitude();
    const Vector3 dir = reach > 1e-6f ? toTarget / reach : (c - a).normalized();
    // Stays just inside the limits so the triangle never goes flat: with both bones 1 long, a
    // target 3 away gives d = 1.9999.
    const float d = std::clamp(reach, std::fabs(upper - lower) + 1e-4f, upper + lower - 1e-4f);
    // Bend on the side the limb bends to now; a straight limb bends along its root's up.
    Vector3 bend = (b - a) - dir * Vector3::Dot(b - a, dir);
    if (bend.sqrMagnitude() < 1e-10f) {
        bend = root.up() - dir * Vector3::Dot(root.up(), dir);
        if (bend.sqrMagnitude() < 1e-10f) bend = root.forward() - dir * Vector3::Dot(root.forward(), dir);
    }
    bend = bend.normalized();
    // Law of cosines for the angle at the root. Bones of length 1 and d = 1 give cosA = 0.5, so
    // the elbow lies 0.5 along dir and 0.866 along bend.
    const float cosA = std::clamp((upper * upper + d * d - lower * lower) / (2 * upper * d), -1.0f, 1.0f);
    const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
    const Vector3 elbow = a + dir * (upper * cosA) + bend * (upper * sinA);
    root.setRotation(FromToRotation(b - a, elbow - a) * root.rotation());
    // Read again because turning the root has carried both bones along; this relies on them being
    // its descendants.
    const Vector3 b2 = mid.position(), c2 = end.position();
    mid.setRotation(FromToRotation(c2 - b2, a + dir * d - b2) * mid.rotation());
}

// A bone still at its placed value gets its animated one back; a bone that differs holds a newer
// pose and is left alone.
void AnimatorIK::Restore(Goal& g) {
    if (!g.placed) return;
    for (int i = 0; i < 3; ++i)
        if (Transform* t = Bone(g.end, i, g.mid, g.root))
            if (t->localRotation == g.placedRot[i]) t->localRotation = g.animatedRot[i];
    if (g.end && g.end->localPosition == g.placedEnd) g.end->localPosition = g.animatedEnd;
}

void AnimatorIK::Remember(Goal& g) {
    for (int i = 0; i < 3; ++i)
        if (Transform* t = Bone(g.end, i, g.mid, g.root)) g.placedRot[i] = t->localRotation;
    if (g.end) g.placedEnd = g.end->localPosition;
    g.placed = true;
}

void AnimatorIK::Place(Goal& g) {
    Transform* end = g.end.get();
    if (!end) return;
    for (int i = 0; i < 3; ++i)
        if (Transform* t = Bone(g.end, i, g.mid, g.root)) g.animatedRot[i] = t->localRotation;
    g.animatedEnd = end->localPosition;
    if (g.positionWeight > 0) {
        const Vector3 target = Vector3::Lerp(end->position(), g.position, g.positionWeight);
        if (g.mid && g.root) SolveTwoBone(*g.root, *g.mid, *end, target);
        else end->setPosition(target);
    }
    // Turned last, because solving the limb also swings the end bone.
    if (g.rotationWeight > 0) end->setRotation(Mathf::Slerp(end->rotation(), g.rotation, g.rotationWeight));
    Remember(g);
}

// With no end bone on any goal, the receivers are not called either.
void AnimatorIK::Pass(GameObject& owner) {
    if (!HasBones()) return;
    for (Goal& g : goals_) Restore(g);
    Ref<GameObject> self(&owner);
    std::vector<Ref<Component>> comps;
    // Receivers may add or remove components, so the loop runs over its own list of refs.
    for (auto& c : owner.components()) comps.emplace_back(c.get());
    for (auto& c : comps) {
        auto* b = ComponentType::Cast<Behaviour>(c.get());
        auto* r = ComponentType::Cast<AnimatorIKReceiver>(c.get());
        if (!r || (b && !b->enabled())) continue;
        try {
            r->OnAnimatorIK(0);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("uncaught error in a limb placement on ") + owner.name + ": " + e.what());
        }
        // A receiver may have destroyed the owner, and this object with it, so goals_ must not be
        // touched.
        if (!self) return;
    }
    for (Goal& g : goals_) Place(g);
}

}  // namespace engine
