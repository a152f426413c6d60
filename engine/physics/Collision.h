#pragma once
#include <cstddef>
#include <stdexcept>

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One point where two colliders touch. `normal` points from the other collider toward this
// one: the direction in which this body is pushed out.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;  // negative while the colliders overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// The contact points of a collision: the engine reports the first one, which is kept inline,
// so that telling a body about a collision takes no memory of its own.
class ContactPoints {
public:
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    void push_back(const ContactPoint& p) {
        if (count_ == 0) first_ = p, count_ = 1;
    }
    void clear() { count_ = 0; }
    const ContactPoint& front() const { return first_; }
    const ContactPoint& operator[](size_t) const { return first_; }
    const ContactPoint& at(size_t i) const {
        if (i >= count_) throw std::out_of_range("no contact point at that index");
        return first_;
    }
    const ContactPoint* begin() const { return &first_; }
    const ContactPoint* end() const { return &first_ + count_; }

private:
    ContactPoint first_;
    size_t count_ = 0;
};

// What a body is told about a collision with another one: the other side and where they
// touch. The pointers are valid for the duration of the callback only.
struct Collision {
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr;   // its rigid body, or null for a static collider
    GameObject* gameObject = nullptr; // the rigid body's object, else the collider's
    Transform* transform = nullptr;
    // The other body's velocity minus this one's, as they were before the contact was solved.
    Vector3 relativeVelocity;
    // The first contact point comes first.
    ContactPoints contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
