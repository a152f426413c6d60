/*
 * Builds the data an Animator plays through chained calls, finds states and parameters by name,
 * and samples tracks. Calls that add detail work on the last thing appended: tracks, events and
 * time parameters go to the newest state, conditions, exit times and blends to the newest
 * transition. Their order therefore matters, and one made too early throws std::logic_error.
 * Conditions and time parameters also declare the parameter they name. State names in a transition
 * are stored as given, without a lookup.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace engine {

// Keys must be in ascending time; they stay in the order they were pushed. With keys (0, 0.6) and
// (0.25, 1), time 0.1 gives f = 0.4 and so 0.76. Of two keys at the same time, the first applies
// at exactly that time and the second just after, which makes a jump. A track with no keys gives
// zero.
Vector3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return Vector3::zero();
    if (time <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].first) {
            float t0 = keys[i - 1].first, t1 = keys[i].first;
            float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
            return Vector3::Lerp(keys[i - 1].second, keys[i].second, f);
        }
    }
    return keys.back().second;
}

std::shared_ptr<AnimatorController> AnimatorController::Create(const std::string& n) {
    auto c = std::make_shared<AnimatorController>();
    c->name = n;
    return c;
}

// A repeated name is appended, not merged: FindState then returns the earlier state, while Scale,
// Event and the like fill the newer one.
AnimatorController& AnimatorController::State(const std::string& stateName, float duration,
                                              bool loop) {
    AnimatorState s;
    s.name = stateName;
    s.duration = duration;
    s.loop = loop;
    states.push_back(std::move(s));
    if (defaultState.empty()) defaultState = stateName;
    return *this;
}

// Calls with the same property and path extend one track, so Scale and Alpha calls may be
// interleaved. The reference points into the state's vector and can go stale when another track is
// added, so callers push their key at once.
AnimationTrack& AnimatorController::TrackFor(AnimationTrack::Property property,
                                             const std::string& path) {
    if (states.empty()) throw std::logic_error("an animation track needs a state first");
    for (auto& t : states.back().tracks)
        if (t.property == property && t.path == path) return t;
    states.back().tracks.push_back(AnimationTrack{property, path, {}});
    return states.back().tracks.back();
}

AnimatorController& AnimatorController::Position(float time, const Vector3& value,
                                                 const std::string& path) {
    TrackFor(AnimationTrack::Property::Position, path).keys.push_back({time, value});
    return *this;
}
AnimatorController& AnimatorController::Scale(float time, const Vector3& value,
                                              const std::string& path) {
    TrackFor(AnimationTrack::Property::Scale, path).keys.push_back({time, value});
    return *this;
}
AnimatorController& AnimatorController::Alpha(float time, float value, const std::string& path) {
    // Alpha shares the Vector3 keys of the other properties and sits in x.
    TrackFor(AnimationTrack::Property::Alpha, path).keys.push_back({time, {value, 0, 0}});
    return *this;
}

AnimatorController& AnimatorController::Event(float time, const std::string& functionName,
                                              std::function<void(GameObject&)> call) {
    if (states.empty()) throw std::logic_error("an animation event needs a state first");
    states.back().events.push_back({time, functionName, std::move(call)});
    return *this;
}

AnimatorController& AnimatorController::TimeParameter(const std::string& floatParameter) {
    if (states.empty()) throw std::logic_error("a time parameter needs a state first");
    states.back().timeParameter = floatParameter;
    Declare(floatParameter, AnimatorParameter::Type::Float);
    return *this;
}

AnimatorController& AnimatorController::Transition(const std::string& from, const std::string& to,
                                                   const std::string& transitionName) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    // An unnamed transition is named after its ends: from "" to "Close" becomes "Any State ->
    // Close".
    t.name = transitionName.empty() ? (from.empty() ? "Any State" : from) + " -> " + to
                                    : transitionName;
    transitions.push_back(std::move(t));
    return *this;
}

// An existing parameter keeps its type and default, even when a condition of another kind names
// it.
void AnimatorController::Declare(const std::string& parameterName, AnimatorParameter::Type type) {
    if (!FindParameter(parameterName)) parameters.push_back({parameterName, type, 0});
}

// Overwrites an existing entry in place, so it may come before or after the conditions that use
// the parameter, and the parameter keeps its place in the list.
AnimatorController& AnimatorController::Parameter(const std::string& parameterName,
                                                  AnimatorParameter::Type type,
                                                  float defaultValue) {
    for (auto& p : parameters)
        if (p.name == parameterName) {
            p.type = type;
            p.defaultValue = defaultValue;
            return *this;
        }
    parameters.push_back({parameterName, type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::OnTrigger(const std::string& trigger) {
    if (transitions.empty()) throw std::logic_error("a condition needs a transition first");
    Declare(trigger, AnimatorParameter::Type::Trigger);
    transitions.back().conditions.push_back({trigger, AnimatorCondition::Mode::Trigger, 0});
    return *this;
}

AnimatorController& AnimatorController::When(const std::string& p, bool value) {
    if (transitions.empty()) throw std::logic_error("a condition needs a transition first");
    Declare(p, AnimatorParameter::Type::Bool);
    transitions.back().conditions.push_back(
        {p, value ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot, 0});
    return *this;
}

AnimatorController& AnimatorController::WhenInt(const std::string& p, AnimatorCondition::Mode mode,
                                                int value) {
    if (transitions.empty()) throw std::logic_error("a condition needs a transition first");
    Declare(p, AnimatorParameter::Type::Int);
    // Thresholds are floats, which hold every whole number exactly only up to 16,777,216; larger
    // ones may be rounded.
    transitions.back().conditions.push_back({p, mode, static_cast<float>(value)});
    return *this;
}

AnimatorController& AnimatorController::WhenFloat(const std::string& p,
                                                  AnimatorCondition::Mode mode, float value) {
    if (transitions.empty()) throw std::logic_error("a condition needs a transition first");
    Declare(p, AnimatorParameter::Type::Float);
    transitions.back().conditions.push_back({p, mode, value});
    return *this;
}

AnimatorController& AnimatorController::ExitTime(float normalizedTime) {
    if (transitions.empty()) throw std::logic_error("an exit time needs a transition first");
    transitions.back().hasExitTime = true;
    transitions.back().exitTime = normalizedTime;
    return *this;
}

AnimatorController& AnimatorController::Blend(float seconds) {
    if (transitions.empty()) throw std::logic_error("a blend needs a transition first");
    transitions.back().duration = seconds;
    return *this;
}

// The pointer goes into `states`, so adding a state can leave it dangling.
const AnimatorState* AnimatorController::FindState(const std::string& n) const {
    for (auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& n) const {
    for (auto& p : parameters)
        if (p.name == n) return &p;
    return nullptr;
}

// Open is declared first and so is the default state. Conditions within one transition must all
// hold, so alternative triggers need a transition each; Close has three. Shown and Hidden have
// single keys and hold that pose for as long as they last. FadeIn and FadeOut have no scale track
// and no exit time, so they stay at their final alpha until a trigger moves them on.
std::shared_ptr<AnimatorController> AnimatorController::Window(float seconds) {
    auto c = Create("Window");
    c->State("Open", seconds).Scale(0, {0.6f, 0.6f, 1}).Scale(seconds, {1, 1, 1})
        .Alpha(0, 0).Alpha(seconds, 1)
        .State("Shown").Scale(0, {1, 1, 1}).Alpha(0, 1)
        .State("Close", seconds).Scale(0, {1, 1, 1}).Scale(seconds, {0.6f, 0.6f, 1})
        .Alpha(0, 1).Alpha(seconds, 0)
        .State("Hidden").Scale(0, {0, 0, 1}).Alpha(0, 0)
        .State("FadeIn", seconds).Alpha(0, 0).Alpha(seconds, 1)
        .State("FadeOut", seconds).Alpha(0, 1).Alpha(seconds, 0)
        .Transition("Open", "Shown").ExitTime(1)
        .Transition("Hidden", "Open").OnTrigger("active")
        .Transition("FadeOut", "Open").OnTrigger("active")
        .Transition("", "Close").OnTrigger("deactive")
        .Transition("", "Close").OnTrigger("close")
        .Transition("Close", "Hidden").ExitTime(1)
        .Transition("Hidden", "Open").OnTrigger("showWindow")
        .Transition("", "Close").OnTrigger("hideWindow")
        .Transition("", "FadeIn").OnTrigger("FadeIn")
        .Transition("", "FadeOut").OnTrigger("FadeOut");
    return c;
}

}  // namespace engine
