/*
 * Plays a controller's states on a game object: it moves the state's time, sends the events
 * passed, follows transitions and writes the tracks' values to transforms and interface
 * components. Update drives this through Advance, which ends in Apply. Parameter values are kept
 * by name and, once Resolve has run, also in an array by slot, so writes go through Store to keep
 * the two equal. Other caches point into the controller's own vectors and hold only while those
 * stay in place. Every change of state goes through Enter, which drops the cached state and track
 * targets.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Booleans and triggers share one float store with the numbers, where anything but 0 counts as
// set.
bool IsSet(float v) { return v != 0.0f; }
}  // namespace

float Animator::MotionTime(const AnimatorState& s) const {
    float n = Param(s.timeParameter);
    return std::isfinite(n) ? std::clamp(n, 0.0f, 1.0f) : 0.0f;
}

// A value that was set wins, then the controller's default, then 0 for an unknown name.
float Animator::Param(const std::string& name) const {
    auto it = params_.find(name);
    if (it != params_.end()) return it->second;
    if (controller)
        if (auto* p = controller->FindParameter(name)) return p->defaultValue;
    return 0;
}

// A name the controller doesn't know is still kept by name but has no slot. While nothing is
// resolved the array is left alone, as Resolve fills it from the named values.
void Animator::Store(const std::string& name, float value) {
    params_[name] = value;
    if (Resolved())
        if (int slot = SlotOf(name); slot >= 0) values_[static_cast<size_t>(slot)] = value;
}

// The slot is the parameter's index, found by subtracting addresses, so FindParameter must return
// a pointer into the controller's own vector.
int Animator::SlotOf(const std::string& name) const {
    const AnimatorParameter* p = controller ? controller->FindParameter(name) : nullptr;
    return p ? static_cast<int>(p - controller->parameters.data()) : -1;
}

// Compares the addresses and sizes of the vectors with those seen by Resolve, so a swapped
// controller or a vector that has moved or grown leads to a new Resolve before old pointers are
// followed.
bool Animator::Resolved() const {
    const AnimatorController* c = controller.get();
    return c && resolvedFor_.get() == c && c->parameters.data() == resolvedParams_ &&
           c->parameters.size() == resolvedParamCount_ && c->transitions.data() == resolvedTransitions_ &&
           c->transitions.size() == resolvedTransitionCount_ && c->states.data() == resolvedStates_ &&
           c->states.size() == resolvedStateCount_;
}

// Needs a controller. Transitions are sorted by the state they leave, as indexes in the
// controller's order, which stays the order of priority.
void Animator::Resolve() {
    const AnimatorController& c = *controller;
    resolvedFor_ = controller;
    resolvedParams_ = c.parameters.data();
    resolvedParamCount_ = c.parameters.size();
    resolvedTransitions_ = c.transitions.data();
    resolvedTransitionCount_ = c.transitions.size();
    resolvedStates_ = c.states.data();
    resolvedStateCount_ = c.states.size();
    values_.resize(c.parameters.size());
    // Going through Param carries over values set before this point.
    for (size_t i = 0; i < c.parameters.size(); ++i) values_[i] = Param(c.parameters[i].name);
    resolved_.resize(c.transitions.size());
    conditionSlots_.clear();
    anyTransitions_.clear();
    fromTransitions_.assign(c.states.size(), {});
    for (size_t i = 0; i < c.transitions.size(); ++i) {
        const AnimatorTransition& t = c.transitions[i];
        ResolvedTransition& r = resolved_[i];
        r.from = t.from.empty() ? nullptr : c.FindState(t.from);
        r.to = c.FindState(t.to);
        r.conditions = t.conditions.data();
        r.conditionCount = t.conditions.size();
        // All condition slots lie in one flat array. If the first transition has two conditions
        // and the second has one, their first slots are 0 and 2.
        r.firstSlot = conditionSlots_.size();
        for (const AnimatorCondition& cond : t.conditions) conditionSlots_.push_back(SlotOf(cond.parameter));
        // A transition whose source names no existing state ends up in neither list.
        if (t.from.empty())
            anyTransitions_.push_back(static_cast<uint32_t>(i));
        else if (r.from)
            fromTransitions_[static_cast<size_t>(r.from - c.states.data())].push_back(static_cast<uint32_t>(i));
    }
}

// The trigger stays set until a transition that asks for it fires or ResetTrigger clears it.
// Unlike the other setters, this one refuses unknown names.
void Animator::SetTrigger(const std::string& name) {
    if (!controller || !controller->FindParameter(name)) {
        Debug::LogWarning("animator on " + gameObject()->name + ": no parameter \"" + name + "\"");
        return;
    }
    Store(name, 1);
}
void Animator::ResetTrigger(const std::string& name) { Store(name, 0); }
void Animator::SetBool(const std::string& name, bool value) { Store(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(const std::string& name) const { return IsSet(Param(name)); }
void Animator::SetInteger(const std::string& name, int value) { Store(name, static_cast<float>(value)); }
int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(std::lround(Param(name)));
}
void Animator::SetFloat(const std::string& name, float value) { Store(name, value); }
float Animator::GetFloat(const std::string& name) const { return Param(name); }

// A failed lookup is remembered as well, so a missing state isn't searched for on every call.
const AnimatorState* Animator::CurrentState() const {
    if (!controller) return nullptr;
    const AnimatorController* c = controller.get();
    // Entering a state forgets the one found before (see Enter).
    if (c != currentOf_ || c->states.data() != currentStates_ || c->states.size() != currentCount_) {
        currentOf_ = c;
        currentStates_ = c->states.data();
        currentCount_ = c->states.size();
        current_ = c->FindState(state_);
    }
    return current_;
}

// Counts in lengths of the state and isn't wrapped for loops: 3 s into a 2 s loop gives 1.5. A
// missing or zero-length state counts as finished, which lets exit times up to 1 pass at once.
float Animator::normalizedTime() const {
    if (!controller) return 0;
    const AnimatorState* s = CurrentState();
    if (!s) return 1;
    if (!s->timeParameter.empty()) return MotionTime(*s);
    if (s->duration <= 0) return 1;
    return time_ / s->duration;
}

// Applies straight away, so the default state's pose is in place before the first Update.
void Animator::OnEnable() {
    params_.clear();
    resolvedFor_ = nullptr;  // every value is its default again
    entered_ = false;
    if (controller && !controller->defaultState.empty()) Enter(controller->defaultState, 0);
    Apply();
}

void Animator::Update() {
    double dt = updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                       : Time::deltaTime();
    Advance(dt);
    // An event sent by Advance may have destroyed this object, so that is checked first.
    if (!IsDestroyed() && gameObject()) ik_.Pass(*gameObject());
}

// The start is a fraction of the state's length: 0.5 in a 4 s state begins at 2 s. Any transition
// countdown still running is dropped.
void Animator::Play(const std::string& stateName, float normalized) {
    if (!controller) return;
    const AnimatorState* s = controller->FindState(stateName);
    if (!s) {
        Debug::LogWarning("animator on " + gameObject()->name + ": no state \"" + stateName + "\"");
        return;
    }
    Enter(stateName, normalized * s->duration);
    transitionLeft_ = 0;
    transitionName_.clear();
    Apply();
}

// The name isn't checked here; with an unknown one CurrentState gives null and Apply writes
// nothing.
void Animator::Enter(const std::string& stateName, float time) {
    state_ = stateName;
    currentOf_ = nullptr;
    time_ = time;
    entered_ = true;
    boundFor_ = nullptr;  // the new state's tracks are looked up at its first write
    // A state driven by a parameter takes its time from there and not from the caller.
    if (const AnimatorState* s = controller->FindState(stateName); s && !s->timeParameter.empty())
        time_ = MotionTime(*s) * s->duration;
    // Events at the very start of a state run as it is entered.
    if (const AnimatorState* s = controller->FindState(stateName))
        for (auto& e : s->events)
            if (e.time <= time && e.time == 0) Send(e);
}

bool Animator::Holds(const AnimatorCondition& c) const { return Holds(c, Param(c.parameter)); }

// Trigger and If test alike; using up the trigger is left to the transition that fires.
bool Animator::Holds(const AnimatorCondition& c, float v) {
    switch (c.mode) {
        case AnimatorCondition::Mode::Trigger:
        case AnimatorCondition::Mode::If: return IsSet(v);
        case AnimatorCondition::Mode::IfNot: return !IsSet(v);
        case AnimatorCondition::Mode::Greater: return v > c.threshold;
        case AnimatorCondition::Mode::Less: return v < c.threshold;
        // The comparison is exact, which suits whole numbers: a float holds each of them up to
        // 16,777,216.
        case AnimatorCondition::Mode::Equals: return v == c.threshold;
        case AnimatorCondition::Mode::NotEqual: return v != c.threshold;
    }
    return false;
}

// Fires at most one transition and returns true if it did, so that Advance can look again from the
// new state.
bool Animator::TryTransitions() {
    if (!Resolved()) Resolve();
    const auto& transitions = controller->transitions;
    // Fires transition i if its exit time and conditions hold.
    auto fire = [&](size_t i) {
        const AnimatorTransition& t = transitions[i];
        const ResolvedTransition& r = resolved_[i];
        // Without an exit time or a condition there is nothing to wait for, and such a transition
        // never fires.
        if (!t.hasExitTime && t.conditions.empty()) return false;
        // An exit time of 0.9 on a 2 s state is reached at 1.8 s.
        if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
        // The slots fit only the condition list they were made from; if it has changed, values are
        // looked up by name.
        const bool bySlot = t.conditions.data() == r.conditions && t.conditions.size() == r.conditionCount;
        for (size_t k = 0; k < t.conditions.size(); ++k) {
            const AnimatorCondition& c = t.conditions[k];
            const int slot = bySlot ? conditionSlots_[r.firstSlot + k] : -1;
            if (!(slot >= 0 ? Holds(c, values_[static_cast<size_t>(slot)]) : Holds(c))) return false;
        }
        // Triggers are used up only after all conditions held, so a transition that fails leaves
        // them for another. Clearing them before Enter keeps a trigger that is set by an event of
        // the new state.
        for (auto& c : t.conditions)
            if (c.mode == AnimatorCondition::Mode::Trigger) Store(c.parameter, 0);
        // The state switches at once; the duration only feeds the countdown in Advance.
        transitionName_ = t.duration > 0 ? t.name : std::string();
        transitionLeft_ = t.duration;
        Enter(t.to, 0);
        return true;
    };
    // Transitions from any state are looked at first (not into the state it is in), then those
    // of the current state. Once the current state is found, only the transitions that can
    // leave it are looked at, and states are compared by place, not name.
    if (const AnimatorState* current = CurrentState()) {
        for (uint32_t i : anyTransitions_)
            if (resolved_[i].to != current && fire(i)) return true;
        for (uint32_t i : fromTransitions_[static_cast<size_t>(current - controller->states.data())])
            if (fire(i)) return true;
        return false;
    }
    // Reached when the current name matches no state. The first pass takes transitions from any
    // state, the second those that leave this name, both compared by name.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& t = transitions[i];
            const bool any = t.from.empty();
            if ((pass == 0) != any || (!any && t.from != state_) || (any && t.to == state_)) continue;
            if (fire(i)) return true;
        }
    return false;
}

void Animator::Advance(double seconds) {
    if (!controller || controller->states.empty()) return;
    // Covers a controller that was given after OnEnable had run.
    if (!entered_) Enter(controller->defaultState, 0);
    float dt = static_cast<float>(seconds) * speed;
    if (transitionLeft_ > 0) {
        transitionLeft_ -= dt;
        if (transitionLeft_ <= 0) {
            transitionLeft_ = 0;
            transitionName_.clear();
        }
    }
    const AnimatorState* s = CurrentState();
    if (s) {
        // The old time is kept because events are sent for the stretch between it and the new one.
        float from = time_;
        time_ = s->timeParameter.empty() ? time_ + dt * s->speed : MotionTime(*s) * s->duration;
        SendEvents(*s, from, time_);
    }
    // A few hops per frame at most: zero-length states pass on at once.
    for (int hop = 0; hop < 8 && TryTransitions(); ++hop) {
    }
    // Written once after all hops, so states merely passed through leave no pose.
    Apply();
}

// An event exactly at the old time was already sent, one exactly at the new time is sent now. Time
// that stands still or runs backwards sends nothing.
void Animator::SendEvents(const AnimatorState& s, float from, float to) {
    if (s.events.empty() || to <= from) return;
    if (!s.loop || s.duration <= 0) {
        for (auto& e : s.events)
            if (e.time > from && e.time <= to) Send(e);
        return;
    }
    // Each pass of a loop sends its events once.
    float cycleStart = std::floor(from / s.duration) * s.duration;
    // For a 2 s loop going from 1.5 to 4.5 with an event at 0.5, the passes start at 0, 2 and 4,
    // and the event is sent for 2.5 and 4.5.
    for (float base = cycleStart; base <= to; base += s.duration)
        for (auto& e : s.events) {
            float at = base + e.time;
            if (at > from && at <= to) Send(e);
        }
}

void Animator::Send(const AnimationEvent& e) {
    // The callback may destroy the object; this reference then turns null and the named call is
    // skipped.
    Ref<GameObject> self(gameObject());
    try {
        if (e.call) e.call(*gameObject());
        if (!self) return;
        if (!e.functionName.empty()) {
            bool taken = false;
            // The components are copied into references first, since a receiver may add or remove
            // some while the loop runs. Each receiver is called, even after another has taken the
            // event.
            std::vector<Ref<Component>> comps;
            for (auto& c : gameObject()->components()) comps.emplace_back(c.get());
            for (auto& c : comps)
                if (auto* r = ComponentType::Cast<AnimationEventReceiver>(c.get()))
                    taken = r->OnAnimationEvent(e.functionName) || taken;
            if (!taken && !e.call)
                Debug::LogWarning("animation event " + e.functionName + " on " +
                                  (self ? self->name : std::string("?")) + " has no receiver");
        }
    } catch (const std::exception& ex) {
        // Logged and swallowed, so a throwing handler doesn't stop the animator's own update.
        Debug::LogError(std::string("uncaught error in an animation event: ") + ex.what());
    }
}

// An empty path means the animator's own object. The sink is the component that takes the value in
// place of the transform; a CanvasGroup is preferred to a Graphic for alpha.
void Animator::BindTrack(const AnimationTrack& track, Bound& b) {
    Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
    b.target = target;
    b.sink = nullptr;
    if (!target) return;
    GameObject* go = target->gameObject();
    if (track.property == AnimationTrack::Property::Position) {
        b.sink = go->GetComponent<RectTransform>();
    } else if (track.property == AnimationTrack::Property::Alpha) {
        if (auto* g = go->GetComponent<CanvasGroup>())
            b.sink = g;
        else
            b.sink = go->GetComponent<Graphic>();
    }
}

// The objects a state's tracks write to are looked up once, as the state is entered.
void Animator::Bind(const AnimatorState& s) {
    boundFor_ = &s;
    bound_.resize(s.tracks.size());
    for (size_t i = 0; i < s.tracks.size(); ++i) BindTrack(s.tracks[i], bound_[i]);
}

void Animator::Apply() {
    if (!controller || IsDestroyed()) return;
    const AnimatorState* s = CurrentState();
    if (!s) return;
    float t = time_;
    // Only this local copy is wrapped or held at the end: 5 s into a 2 s loop is sampled at 1 s,
    // while time_ keeps counting for the exit times.
    if (s->loop && s->duration > 0) t = std::fmod(t, s->duration);
    else if (t > s->duration) t = s->duration;
    if (boundFor_ != s || bound_.size() != s->tracks.size()) Bind(*s);
    for (size_t i = 0; i < s->tracks.size(); ++i) {
        const AnimationTrack& track = s->tracks[i];
        Bound& b = bound_[i];
        // A target that was missing (or has gone) is looked for again.
        if (!b.target) BindTrack(track, b);
        Transform* target = b.target.get();
        if (!target) continue;
        Vector3 v = track.Evaluate(t);
        switch (track.property) {
            case AnimationTrack::Property::Position:
                // The cast holds because BindTrack stores nothing but a RectTransform for position
                // tracks.
                if (auto* rt = static_cast<RectTransform*>(b.sink.get()))
                    rt->anchoredPosition = {v.x, v.y};
                else
                    target->localPosition = v;
                break;
            case AnimationTrack::Property::Scale: target->localScale = v; break;
            case AnimationTrack::Property::Alpha:
                // With neither a CanvasGroup nor a Graphic on the target, an alpha track has no
                // effect.
                if (Component* sink = b.sink.get()) {
                    if (auto* g = ComponentType::Cast<CanvasGroup>(sink))
                        g->alpha = v.x;
                    else
                        static_cast<Graphic*>(sink)->color.a = v.x;
                }
                break;
        }
    }
}

}  // namespace engine
