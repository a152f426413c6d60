#pragma once
#include "game/garage/TutorialBase.h"

// Points at the main menu's start button and presses it for the player.
class TP3_T1_StartGame : public TutorialBase {
    ENGINE_COMPONENT(TP3_T1_StartGame)
public:
    void Start() override;
    void btnStart_Click();
};
