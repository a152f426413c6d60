#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/ui/BaseMenu.h"

// Asks the player to rate the game in the app market; "Ok" and "Never" end the prompt for
// good, "Later" leaves it for the next multiple of 15 plays.
class AppReviewWindow : public BaseMenu {
    ENGINE_COMPONENT(AppReviewWindow)
public:
    engine::Ref<engine::Animator> panelAnim;

    void Start() override;
    void Ok();
    void Later();
    void Never();
    void CloseWindow();
    void CloseMenu() override { CloseWindow(); }
    static bool checkPackageAppIsPresent(const std::string&) { return false; }

private:
    void Answered();
};
