#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Position, rotation and scale of an object, and its place in the hierarchy.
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
};

}  // namespace engine
