#pragma once
#include <array>

#include "engine/anim/AvatarIKGoal.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// The limb placement an animator runs after its tracks. Each goal has a limb: its end bone
// (a hand or a foot) and, for a two-bone solve, the middle bone (elbow, knee) and the root
// bone (shoulder, hip) above it. A goal pulls the end bone toward its position by the
// position weight (0 leaves the animated pose, 1 reaches the goal) and turns it toward its
// rotation by the rotation weight. With a middle and root bone the arm bends at the middle
// bone, on the side it already bends to, and keeps its bone lengths; a goal out of reach is
// reached for along the straight arm. Without them the end bone is placed directly.
//
// The animated pose is kept apart from the placed one: a bone the tracks did not write since
// the last pass goes back to its animated pose before the next, so a weight of 0.5 stays
// halfway instead of creeping toward the goal frame by frame.
class AnimatorIK {
public:
    void SetBone(AvatarIKGoal goal, Transform* end, Transform* mid = nullptr, Transform* root = nullptr);
    Transform* GetBone(AvatarIKGoal goal) const { return Of(goal).end.get(); }

    void SetPositionWeight(AvatarIKGoal goal, float w);
    void SetRotationWeight(AvatarIKGoal goal, float w);
    void SetPosition(AvatarIKGoal goal, const Vector3& p) { Of(goal).position = p; }
    void SetRotation(AvatarIKGoal goal, const Quaternion& q) { Of(goal).rotation = q; }
    float GetPositionWeight(AvatarIKGoal goal) const { return Of(goal).positionWeight; }
    float GetRotationWeight(AvatarIKGoal goal) const { return Of(goal).rotationWeight; }
    Vector3 GetPosition(AvatarIKGoal goal) const { return Of(goal).position; }
    Quaternion GetRotation(AvatarIKGoal goal) const { return Of(goal).rotation; }

    bool HasBones() const;
    // The frame's pass: back to the animated pose, the object's receivers set their goals,
    // then every limb is placed.
    void Pass(GameObject& owner);

    // Bends root and mid so that end reaches `target` (or points at it when out of reach).
    static void SolveTwoBone(Transform& root, Transform& mid, Transform& end, const Vector3& target);
    // The shortest rotation that turns direction `from` onto direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

private:
    struct Goal {
        Ref<Transform> end, mid, root;
        float positionWeight = 0, rotationWeight = 0;
        Vector3 position;
        Quaternion rotation;
        // The animated pose (before placement) and what the last placement wrote.
        bool placed = false;
        Vector3 animatedEnd, placedEnd;
        std::array<Quaternion, 3> animatedRot{}, placedRot{};
    };
    Goal& Of(AvatarIKGoal g) { return goals_[static_cast<int>(g) & 3]; }
    const Goal& Of(AvatarIKGoal g) const { return goals_[static_cast<int>(g) & 3]; }
    static void Restore(Goal& g);
    static void Place(Goal& g);
    static void Remember(Goal& g);

    std::array<Goal, 4> goals_;
};

}  // namespace engine
