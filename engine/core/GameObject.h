#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class SceneManager;
namespace detail {
struct SceneData;
class World;
class CloneContext;
struct Cloner;
}  // namespace detail

// An object in a scene: a name, a tag, a layer, an active flag, a Transform and components.
class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an object in the scene being built (or the active scene), under `parent` when
    // given (it then belongs to the parent's scene).
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);

    Transform& transform() const { return *transform_; }
    Scene scene() const;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Adds a component built from `args`. On an active object a behaviour gets Awake and, when
    // enabled, OnEnable before this returns; on an inactive one, when the object activates.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = ComponentType::Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = ComponentType::Cast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants depth first (active ones unless asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with this name (or path "a/b" from a root), or null.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType();

    ~GameObject() override;

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class Transform;
    friend class Behaviour;
    friend class detail::World;
    friend class detail::CloneContext;
    friend struct detail::Cloner;
    friend class Object;
    friend class SceneManager;
    explicit GameObject(std::string n);

    void Attach(std::unique_ptr<Component> c);
    // Walks the subtree after an activity change, sending OnEnable/OnDisable as it goes.
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(detail::SceneData* s);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* c : GetComponents<T>()) out.push_back(c);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    detail::SceneData* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int worldIndex_ = -1;
    int dyingBatch_ = 0;  // which destruction takes this object, once one has begun
};

// Copies an object with its children and components. References among the copied objects
// point at their copies; references to anything outside stay. The copy is named after the
// original followed by "(Clone)" and placed under `parent`, or at the root of the active scene.
// Under a parent the copy keeps its local pose (position, rotation, scale relative to the
// parent), or, with `instantiateInWorldSpace`, the original's pose in the world. The copy's
// behaviours get Awake and OnEnable once it stands at its final pose and parent.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace);
// The copy at a pose in the world (under `parent` when given).
GameObject* Instantiate(const GameObject* original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
// The copy of a component: its whole object is copied and the copy's matching component is
// returned.
Component* InstantiateComponent(const Component* original, Transform* parent,
                                bool instantiateInWorldSpace = false);
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr)
    requires(std::is_base_of_v<Component, T>)
{
    return static_cast<T*>(InstantiateComponent(original, parent));
}
template <class T>
T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace)
    requires(std::is_base_of_v<Component, T>)
{
    return static_cast<T*>(InstantiateComponent(original, parent, instantiateInWorldSpace));
}
// Copies one component, field by field, onto another object. References keep their targets.
Component* CopyComponentTo(const Component* original, GameObject* destination);
template <class T>
T* CopyComponent(const T* original, GameObject* destination) {
    return static_cast<T*>(CopyComponentTo(original, destination));
}

namespace detail {
std::vector<GameObject*> LiveObjects();
}
template <class T>
T* GameObject::FindObjectOfType() {
    for (GameObject* go : detail::LiveObjects())
        if (go->activeInHierarchy())
            if (auto* c = go->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
