#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/PersianText.h"

// The look the club screens share: dark blue panels, lighter rows, an orange accent for the
// main buttons, white Persian labels. Screens laid out in the hub's screen area (its left
// panel, 962 x 630 while the list is open) build with these.
namespace clublook {

inline const engine::Color kBackdrop{0.05f, 0.07f, 0.12f, 1};
inline const engine::Color kPanel{0.09f, 0.12f, 0.2f, 0.96f};
inline const engine::Color kRow{0.15f, 0.19f, 0.3f, 1};
inline const engine::Color kRowLight{0.2f, 0.25f, 0.38f, 1};
inline const engine::Color kAccent{0.96f, 0.58f, 0.12f, 1};
inline const engine::Color kBlue{0.3f, 0.6f, 0.95f, 1};
inline const engine::Color kRed{0.85f, 0.3f, 0.3f, 1};
inline const engine::Color kGrey{0.45f, 0.48f, 0.55f, 1};
inline const engine::Color kLight{0.95f, 0.96f, 0.98f, 1};
inline const engine::Color kDark{0.1f, 0.08f, 0.05f, 1};

// An element of `size` at `position` from its parent's centre.
inline engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                              engine::Vector2 position = {0, 0}) {
    return SceneKit::Ui(name, parent, size, position);
}

// An element over its whole parent.
inline engine::GameObject* Fill(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    engine::RectTransform::Of(go)->Stretch();
    return go;
}

inline engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                               engine::Vector2 position, engine::Color c) {
    return SceneKit::Box(name, parent, size, position, c);
}

// A Persian label that takes no pointer events.
inline PersianText* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                          engine::Vector2 size, engine::Vector2 position, int fontSize = 22,
                          engine::Color color = kLight) {
    PersianText* label = SceneKit::Persian(name, parent, text, size, position, fontSize, color);
    label->raycastTarget = false;
    return label;
}

inline engine::Button* Button(const std::string& name, engine::GameObject* parent, const std::string& caption,
                              engine::Vector2 size, engine::Vector2 position, std::function<void()> onClick,
                              engine::Color c = kAccent, engine::Color text = kDark) {
    engine::GameObject* go = Box(name, parent, size, position, c);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = go->GetComponent<engine::Image>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!caption.empty()) Label("Text", go, caption, size, {0, 0}, 20, text);
    return button;
}

// Calls a handler of a component while it lives.
template <class T>
std::function<void()> On(T* component, void (T::*handler)()) {
    engine::Ref<T> ref(component);
    return [ref, handler] {
        if (T* t = ref.get()) (t->*handler)();
    };
}

}  // namespace clublook
