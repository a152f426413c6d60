#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Binds a button of a window template to a handler of a component of the same window, the
// way an editor binds a click: the handler takes the component, so a copy of the template
// calls its own copy's handler.
class ButtonAction : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonAction)
public:
    engine::Ref<engine::Component> target;
    std::function<void(engine::Component&)> action;

    void Awake() override;
    void Run();

    // Puts a button action on `button`'s object.
    template <class T>
    static void Bind(engine::GameObject* button, T* component, void (*handler)(T&)) {
        auto* a = button->AddComponent<ButtonAction>();
        a->target = component;
        a->action = [handler](engine::Component& c) { handler(static_cast<T&>(c)); };
    }
};
