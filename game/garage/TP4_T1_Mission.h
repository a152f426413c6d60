#pragma once
#include "game/garage/TutorialBase.h"

// Points at the missions tab and opens the missions menu for the player.
class TP4_T1_Mission : public TutorialBase {
    ENGINE_COMPONENT(TP4_T1_Mission)
public:
    void Start() override;
    void btnMission_Click();
};
