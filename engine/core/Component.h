#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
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

    // The number of this component's own class (see ComponentType).
    int typeIndex() const {
        if (typeIndex_ < 0) typeIndex_ = ComponentType::IndexOf(typeid(*this));
        return typeIndex_;
    }

protected:
    void DestroyNow() override;
    // Called when the component is removed from its object (before it reads as destroyed).
    virtual void OnComponentDestroy() {}

private:
    friend class GameObject;
    friend struct detail::Cloner;
    GameObject* gameObject_ = nullptr;
    mutable int typeIndex_ = -1;
};

template <class T>
T* ComponentType::Cast(Component* c) {
    if (!c) return nullptr;
    const int index = c->typeIndex();
    if constexpr (std::is_base_of_v<Component, T>)
        if (index == Of<T>()) return static_cast<T*>(c);
    auto& offsets = Offsets<T>();
    if (static_cast<size_t>(index) >= offsets.size()) offsets.resize(static_cast<size_t>(index) + 1, kUnknown);
    std::intptr_t& offset = offsets[static_cast<size_t>(index)];
    if (offset == kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kIsNot;
    }
    if (offset == kIsNot) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace engine

#define ENGINE_COMPONENT(Type)                                                  \
public:                                                                         \
    std::unique_ptr<::engine::Component> CloneComponent() const override {      \
        return std::make_unique<Type>(*this);                                   \
    }                                                                           \
                                                                                \
public:
