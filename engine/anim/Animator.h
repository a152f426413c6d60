#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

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

    void OnEnable() override;
    void Update() override;

private:
    void Enter(const std::string& stateName, float time);
    bool Holds(const AnimatorCondition& c) const;
    bool TryTransitions();
    void Apply();
    void SendEvents(const AnimatorState& s, float from, float to);
    void Send(const AnimationEvent& e);
    float Param(const std::string& name) const;
    // A time-parameter state's normalized time: its parameter within 0..1.
    float MotionTime(const AnimatorState& s) const;

    std::map<std::string, float> params_;
    std::string state_;
    float time_ = 0;
    float transitionLeft_ = 0;
    std::string transitionName_;
    bool entered_ = false;
};

}  // namespace engine
