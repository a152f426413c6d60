#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorIK.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Runs an AnimatorController on its object: the current state's time advances every frame
// by the frame's time (game time, or real time with UnscaledTime) times `speed`, or, in a
// state with a time parameter, stands where that float parameter puts it; transitions
// fire on their conditions (a trigger is used up by the transition it fires); the current
// state's tracks are written to the object and its children; animation events are sent as the
// state's time passes them. A new or re-enabled animator starts in the default state.
class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator)
public:
    enum class UpdateMode { Normal, UnscaledTime };

    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    const std::string& currentStateName() const { return state_; }
    bool IsCurrentState(const std::string& name) const { return state_ == name; }
    // The time in the state divided by its duration (past 1 for a finished state; the number
    // of loops done plus the fraction for a looping one).
    float normalizedTime() const;
    float stateTime() const { return time_; }
    bool IsInTransition() const { return transitionLeft_ > 0; }
    const std::string& currentTransitionName() const { return transitionName_; }

    // Enters a state at a normalized time, with no transition.
    void Play(const std::string& stateName, float normalizedTime = 0);
    // Moves the animator on by `seconds` (before `speed`); Update calls it with the frame's time.
    void Advance(double seconds);

    // ---- limb placement (see AnimatorIK): after the tracks, every frame, the behaviours of
    // this object that are AnimatorIKReceivers set the goals, then the limbs are placed.
    void SetBone(AvatarIKGoal goal, Transform* end, Transform* mid = nullptr, Transform* root = nullptr) {
        ik_.SetBone(goal, end, mid, root);
    }
    Transform* GetBoneTransform(AvatarIKGoal goal) const { return ik_.GetBone(goal); }
    void SetIKPositionWeight(AvatarIKGoal goal, float w) { ik_.SetPositionWeight(goal, w); }
    void SetIKRotationWeight(AvatarIKGoal goal, float w) { ik_.SetRotationWeight(goal, w); }
    void SetIKPosition(AvatarIKGoal goal, const Vector3& p) { ik_.SetPosition(goal, p); }
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& q) { ik_.SetRotation(goal, q); }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_.GetPositionWeight(goal); }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return ik_.GetRotationWeight(goal); }

    void OnEnable() override;
    void Update() override;

private:
    void Enter(const std::string& stateName, float time);
    bool Holds(const AnimatorCondition& c) const;
    static bool Holds(const AnimatorCondition& c, float value);
    bool TryTransitions();
    void Apply();
    void SendEvents(const AnimatorState& s, float from, float to);
    void Send(const AnimationEvent& e);
    float Param(const std::string& name) const;
    void Store(const std::string& name, float value);

    // The controller's lists looked up once rather than by name every frame: each parameter's
    // value by its place in the controller's list, the place of each condition's parameter, and
    // the states each transition leaves and enters. Looked up again whenever the controller or
    // one of its lists changes; a transition whose conditions changed is read by name.
    struct ResolvedTransition {
        const AnimatorState* from = nullptr;
        const AnimatorState* to = nullptr;
        const AnimatorCondition* conditions = nullptr;
        size_t conditionCount = 0;
        size_t firstSlot = 0;  // into conditionSlots_
    };
    bool Resolved() const;
    void Resolve();
    int SlotOf(const std::string& name) const;
    std::shared_ptr<const AnimatorController> resolvedFor_;
    const AnimatorParameter* resolvedParams_ = nullptr;
    size_t resolvedParamCount_ = 0;
    const AnimatorTransition* resolvedTransitions_ = nullptr;
    size_t resolvedTransitionCount_ = 0;
    const AnimatorState* resolvedStates_ = nullptr;
    size_t resolvedStateCount_ = 0;
    std::vector<ResolvedTransition> resolved_;
    std::vector<int> conditionSlots_;  // a condition's parameter place, or -1 when undeclared
    std::vector<float> values_;        // by parameter place: what Param gives for its name
    std::vector<uint32_t> anyTransitions_;                 // from any state, in their order
    std::vector<std::vector<uint32_t>> fromTransitions_;   // by state place: those leaving it
    // A time-parameter state's normalized time: its parameter within 0..1.
    float MotionTime(const AnimatorState& s) const;

    // The current state, found by name once it was entered (and again should the controller's
    // list of states change), with the objects its tracks write to.
    const AnimatorState* CurrentState() const;
    struct Bound {
        Ref<Transform> target;
        Ref<Component> sink;  // the RectTransform, CanvasGroup or Graphic written, if any
    };
    void Bind(const AnimatorState& s);
    void BindTrack(const AnimationTrack& track, Bound& b);

    mutable const AnimatorState* current_ = nullptr;
    mutable const AnimatorController* currentOf_ = nullptr;
    mutable const AnimatorState* currentStates_ = nullptr;
    mutable size_t currentCount_ = 0;
    const AnimatorState* boundFor_ = nullptr;
    std::vector<Bound> bound_;

    std::map<std::string, float> params_;
    std::string state_;
    float time_ = 0;
    float transitionLeft_ = 0;
    std::string transitionName_;
    bool entered_ = false;
    AnimatorIK ik_;
};

}  // namespace engine
