#pragma once
#include "engine/core/GameObject.h"
#include "game/garage/TutorialBase.h"

// At the first race: once the race display is up, the race stands still and the player
// chooses how to steer (tilt, automatic tilt, touch, automatic touch); OK starts the 3-2-1
// countdown.
class TP4_T1_ChooseController : public TutorialBase {
    ENGINE_COMPONENT(TP4_T1_ChooseController)
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> tiltBorder, auto_tiltBorder, touchBorder, auto_touchBorder;

    void Awake() override;
    void Start() override;
    void btnControlType_Click(int type);
    void btnOk_Click();
    // Shows the border of one control type only (none for a type outside 0 to 3).
    void Highlight(int type);

private:
    engine::Routine ShowWhenRaceIsUp();
    bool shown_ = false;
};
