#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/BaseMenu.h"

// The notice that the account could not be deleted; the game is as it was.
class DeleteAccountFailedWindow : public BaseMenu {
    ENGINE_COMPONENT(DeleteAccountFailedWindow)
public:
    engine::Ref<engine::Animator> panelAnim;

    void Start() override;
    void btnOK_Click();
    void CloseMenu() override;

private:
    engine::Routine Close();
    bool closing_ = false;
};
