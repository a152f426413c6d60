#pragma once
#include "game/garage/TutorialBase.h"

// Points at the next button of the race set-up and presses it for the player: the mode
// menu's next step, or the career map's start.
class TP3_T3_ClickOnNextStep : public TutorialBase {
    ENGINE_COMPONENT(TP3_T3_ClickOnNextStep)
public:
    void Start() override;
    void btnNextStep_Click();
    void btnStartGame_Click();

private:
    bool Ready();
};
