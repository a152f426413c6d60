#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Position, rotation and scale of an object, and its place in the hierarchy.
//
// Game code writes the local fields directly, so nothing is told of a change: readers that keep
// something worked out from the world place (the draw matrix, a static collider's pose) ask for
// state(), which notices a change by comparing the local values, bit for bit, with those seen
// last time, and by the parent's own state number. A change anywhere above an object so reaches
// everything below it. The world position and rotation themselves are worked out at every call:
// most objects that are asked for them have moved since the last call (a car and everything on
// it moves every step), and keeping them cost more than it saved.
class Transform : public Component {
    ENGINE_COMPONENT(Transform)
    Transform() = default;
    // A copy keeps the local values, not the place in the hierarchy.
    Transform(const Transform& o);

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (null for a root). With worldPositionStays the object
    // keeps its place in the world.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A descendant by name, or by a path "a/b/c" of names below this object.
    Transform* Find(const std::string& path) const;
    Transform* root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* other) const;

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Quaternion rotation() const;
    void setRotation(const Quaternion& world);
    Vector3 lossyScale() const;

    // A number that stays the same while neither this transform's local values nor its parent
    // nor anything above it changed: two equal numbers mean the same place in the world, so a
    // reader can keep what it worked out from the world place until the number moves on.
    std::uint64_t state() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void Translate(const Vector3& delta) { localPosition += delta; }
    void Rotate(const Vector3& eulerDegrees);

private:
    friend class GameObject;
    friend struct detail::Cloner;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // What state() compared last time.
    mutable Vector3 seenPosition_;
    mutable Quaternion seenRotation_;
    mutable Vector3 seenScale_;
    mutable const Transform* seenParent_ = nullptr;
    mutable std::uint64_t seenParentState_ = 0;
    mutable std::uint64_t state_ = 0;  // 0: never looked at
};

}  // namespace engine
