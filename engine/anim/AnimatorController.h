#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// One animated property of the animator's object or of a child named by `path`: the position
// (a RectTransform's anchored position, else the local position), the local scale, or the
// alpha (a CanvasGroup's, else the Graphic's colour). Keys are (time in seconds, value); the
// value between keys is linear, and held before the first and after the last.
struct AnimationTrack {
    enum class Property { Position, Scale, Alpha };
    Property property = Property::Scale;
    std::string path;
    std::vector<std::pair<float, Vector3>> keys;
    Vector3 Evaluate(float time) const;
};

// Calls a method of the object when the state's time passes `time`: every component of the
// object that takes animation events gets `functionName`; `call`, when set, runs too.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::function<void(GameObject&)> call;
};

struct AnimatorState {
    std::string name;
    float duration = 0;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    // When set, the state's normalized time is this float parameter (clamped to 0..1) instead
    // of advancing with the clock: a bar whose length follows a value.
    std::string timeParameter;
};

struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };
    std::string name;
    Type type = Type::Trigger;
    float defaultValue = 0;
};

struct AnimatorCondition {
    enum class Mode { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::Trigger;
    float threshold = 0;
};

// From a state (or from any state when `from` is empty) to another, when every condition
// holds and, with an exit time, once the state's normalized time has reached it. The move is
// immediate; `duration` is how long the animator reports itself in the transition.
struct AnimatorTransition {
    std::string name;
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
};

// The states, transitions and parameters an Animator runs, declared in code. Scene builders
// chain the declaring calls:
//
//   auto c = AnimatorController::Create("Window");
//   c->State("Idle").State("Open", 0.25f).Scale(0, {0, 0, 1}).Scale(0.25f, {1, 1, 1})
//    .State("Close", 0.25f).Alpha(0, 1).Alpha(0.25f, 0)
//    .Transition("Idle", "Open").OnTrigger("active")
//    .Transition("", "Close").OnTrigger("deactive");
//
// The first state declared is the default state. Parameters used by a condition are declared
// with it (a trigger for OnTrigger, a bool for When, ...).
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;

    static std::shared_ptr<AnimatorController> Create(const std::string& name);

    // Declaring: a state, then its tracks and events.
    AnimatorController& State(const std::string& stateName, float duration = 0, bool loop = false);
    AnimatorController& Position(float time, const Vector3& value, const std::string& path = "");
    AnimatorController& Scale(float time, const Vector3& value, const std::string& path = "");
    AnimatorController& Alpha(float time, float value, const std::string& path = "");
    AnimatorController& Event(float time, const std::string& functionName,
                              std::function<void(GameObject&)> call = nullptr);
    // The state's normalized time follows a float parameter (declared with default 0).
    AnimatorController& TimeParameter(const std::string& floatParameter);
    // A transition, then its conditions.
    AnimatorController& Transition(const std::string& from, const std::string& to,
                                   const std::string& transitionName = "");
    AnimatorController& OnTrigger(const std::string& trigger);
    AnimatorController& When(const std::string& boolParameter, bool value);
    AnimatorController& WhenInt(const std::string& parameter, AnimatorCondition::Mode mode,
                                int value);
    AnimatorController& WhenFloat(const std::string& parameter, AnimatorCondition::Mode mode,
                                  float value);
    AnimatorController& ExitTime(float normalizedTime);
    AnimatorController& Blend(float seconds);
    AnimatorController& Parameter(const std::string& parameterName, AnimatorParameter::Type type,
                                  float defaultValue = 0);

    const AnimatorState* FindState(const std::string& stateName) const;
    const AnimatorParameter* FindParameter(const std::string& parameterName) const;

    // The usual pop-up window: it opens as it appears ("Open": grows and fades in over
    // `seconds`, then "Shown"), closes from any state on "deactive" or "close" ("Close", then
    // "Hidden"), opens again on "active", and fades on "FadeIn" and "FadeOut"; a notice's
    // "showWindow" and "hideWindow" open and close it the same way.
    static std::shared_ptr<AnimatorController> Window(float seconds = 0.25f);

private:
    AnimationTrack& TrackFor(AnimationTrack::Property property, const std::string& path);
    void Declare(const std::string& parameterName, AnimatorParameter::Type type);
};

}  // namespace engine
