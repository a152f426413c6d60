#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"

// The account deletion window: the player types the confirmation word, then the cloud copy of
// the game and this device's database are deleted. What is deleted is this device's data and
// its cloud copy, nothing on the game's server, and the window says so. After a deletion the
// only way on is quitting (the database is gone); a failure ends in the failure notice and the
// game stays as it was.
class DeleteProfileWindow : public BaseMenu {
    ENGINE_COMPONENT(DeleteProfileWindow)
public:
    static engine::Ref<DeleteProfileWindow>& instance() {
        return GameContext::Current().Instance<DeleteProfileWindow>();
    }

    // The word the player types to confirm, exactly as written.
    static constexpr const char* kConfirmWord = "CONFIRM";
    // The saved game the cloud copy is kept under.
    static constexpr const char* kSavedGameName = "KorvandTraffic";

    engine::Ref<engine::InputField> txtConfirmField;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::GameObject> defaultPanel;
    engine::Ref<engine::GameObject> waitPanel;
    engine::Ref<engine::GameObject> exitGamePanel;
    engine::Ref<engine::GameObject> blockWindow;
    engine::Ref<engine::GameObject> deleteAccountFailedWindow;

    void Start() override;

    void InputConfirm_TextChanged();
    void btnConfirm_Click();
    void btnQuitGame_Click();
    void CloseMenu() override;
    void CloseWindow();

    // The cloud save's two outcomes.
    void OnAccountDeleted();
    void OnDeleteFailed();

private:
    engine::Routine Closing(bool destroy);
    bool Waiting() const;
    bool Deleted() const;
    bool closing_ = false;
};
