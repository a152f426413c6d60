#pragma once
#include <memory>

namespace engine {

class Object;
class GameObject;

namespace detail {
class World;
// The shared cell a Ref reads: it points at its object until the object is destroyed.
struct Handle {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object();
    // A copy (made by Instantiate) is a new object with an identity of its own.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return id_; }
    // True once destroyed (at the end of the frame for Destroy, at once for DestroyImmediate);
    // a destroyed object reads as null through every Ref.
    bool IsDestroyed() const { return destroyed_; }
    // True from the moment its destruction begins: while its OnDisable and OnDestroy run it
    // still reads as itself (so they can store what they hold), but every further request to
    // destroy it is ignored and it gets no other callbacks.
    bool IsBeingDestroyed() const { return destroying_ || destroyed_; }
    const std::shared_ptr<detail::Handle>& handle() const { return handle_; }

    // Destroys at the end of this frame, or after `delay` seconds of game time.
    static void Destroy(Object* obj, double delay = 0.0);
    // Destroys at once: callbacks and routines stop now; memory goes at the end of the frame.
    // Asking again while the object is being destroyed (from its own OnDisable or OnDestroy,
    // or a child's) does nothing: every behaviour gets one OnDisable and one OnDestroy.
    static void DestroyImmediate(Object* obj);
    // Keeps a root object (or a component's object) alive across single-mode scene loads.
    static void DontDestroyOnLoad(Object* obj);

protected:
    // Runs the destruction of this object now (callbacks, unlinking, marking).
    virtual void DestroyNow() = 0;
    void MarkDestroyed();

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class detail::World;
    int id_;
    bool destroyed_ = false;
    bool destroying_ = false;
    std::shared_ptr<detail::Handle> handle_;
};

}  // namespace engine
