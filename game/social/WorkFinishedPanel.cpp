/*
 * Installs a hub hook that sets the notice text and starts a hide timer each time the notice is
 * enabled.
 */
#include "game/social/WorkFinishedPanel.h"

#include "engine/core/GameObject.h"
#include "game/social/ClubMenu.h"

void WorkFinishedPanel::Awake() {
    // Held weakly: once this notice is gone the hook answers nothing.
    engine::Ref<WorkFinishedPanel> self(this);
    ClubMenu::hooks().showWorkFinishedMessage = [self](const std::string& text) {
        if (self) self->ShowMessage(text);
    };
}

void WorkFinishedPanel::ShowMessage(const std::string& text) {
    if (txtMessage) txtMessage->SetPersianText(text);
}

void WorkFinishedPanel::OnEnable() { StartCoroutine(HideLater()); }

engine::Routine WorkFinishedPanel::HideLater() {
    co_await engine::WaitForSeconds{kShownSeconds};
    // Switching off the parent leaves this object's own active flag set, so showing the parent
    // again restarts the timer through OnEnable.
    engine::Transform* place = transform().parent();
    (place != nullptr ? place->gameObject() : gameObject())->SetActive(false);
}
