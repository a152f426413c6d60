#pragma once
#include "engine/core/GameObject.h"
#include "game/garage/TutorialBase.h"

class SelectGameModeEnum;

// Waits, hidden, for the game-mode menu, then points at a mode tile (the career) and presses
// it for the player.
class TP3_T2_ClickOnCareer : public TutorialBase {
    ENGINE_COMPONENT(TP3_T2_ClickOnCareer)
public:
    engine::Ref<engine::GameObject> panel;
    // The mode the step's button chooses.
    engine::Ref<SelectGameModeEnum> choice;

    void Awake() override;
    void Update() override;
    void btnGameMode_Click();

private:
    bool shown_ = false;
};
