#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

namespace detail {
class World;
}
class Collider;
struct Collision;

// A component the engine calls: Awake and OnEnable when it comes alive, Start before its
// first frame, then every frame FixedUpdate (once per physics step), Update, its routines and
// LateUpdate, and OnDisable / OnDestroy on the way out.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o);  // copies the fields, not the life state or the routines
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that does not override one of these three is left out of that pass from its
    // first frame on (the engine's own versions note that they were reached). An override
    // never calls these base versions.
    virtual void FixedUpdate() { quiet_ |= kQuietFixedUpdate; }
    virtual void Update() { quiet_ |= kQuietUpdate; }
    virtual void LateUpdate() { quiet_ |= kQuietLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background or came back (the window's minimise or focus loss, and
    // once before quitting).
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationQuit() {}

    // Sent by the physics world after its step, one pair once per step: collision enter, stay
    // (every step while touching) and exit with the other body and the first contact point;
    // trigger enter, stay and exit with the other collider.
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    // Starts a routine hosted on this behaviour: its first part runs at once, up to its first
    // wait; it then advances once per frame until it ends, is stopped, or this behaviour's
    // object is destroyed or deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

protected:
    void OnComponentDestroy() override;

private:
    friend class detail::World;
    friend class GameObject;
    friend std::shared_ptr<detail::RoutineEntry> detail::StartOn(Behaviour*, Routine&&);
    void StopRoutinesOnLeave();

    enum : unsigned char { kQuietFixedUpdate = 1, kQuietUpdate = 2, kQuietLateUpdate = 4 };
    unsigned char quiet_ = 0;  // the per-frame passes this class has nothing for
    bool enabled_ = true;
    bool awoken_ = false;
    bool wakeHeld_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;
    int liveIndex_ = -1;
    int passIndex_[3] = {-1, -1, -1};  // place in the engine's FixedUpdate, Update, LateUpdate lists
    std::vector<std::weak_ptr<detail::RoutineEntry>> routines_;
};

}  // namespace engine
