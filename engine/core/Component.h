#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct Cloner;
}

// Something attached to a game object. Every concrete component class names itself with
// ENGINE_COMPONENT(ClassName) in its body, which lets Instantiate copy it field by field.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o) {}
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // A copy of this component, not yet attached to any object.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;

protected:
    void DestroyNow() override;
    // Called when the component is removed from its object (before it reads as destroyed).
    virtual void OnComponentDestroy() {}

private:
    friend class GameObject;
    friend struct detail::Cloner;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine

#define ENGINE_COMPONENT(Type)                                                  \
public:                                                                         \
    std::unique_ptr<::engine::Component> CloneComponent() const override {      \
        return std::make_unique<Type>(*this);                                   \
    }                                                                           \
                                                                                \
public:
