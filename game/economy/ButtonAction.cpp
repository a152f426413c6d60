/*
 * Runs the bound action when the button on the same object is clicked, provided both this
 * component and its target still exist.
 */
#include "game/economy/ButtonAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void ButtonAction::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (button == nullptr) return;
    engine::Ref<ButtonAction> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Run();
    });
}

void ButtonAction::Run() {
    if (engine::Component* c = target.get(); c != nullptr && action) action(*c);
}
