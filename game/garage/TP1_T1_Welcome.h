#pragma once
#include "engine/core/GameObject.h"
#include "game/garage/TutorialBase.h"

// The welcome: a panel shown at once; once closed, the step waits for the player's first
// car purchase in the main menu.
class TP1_T1_Welcome : public TutorialBase {
    ENGINE_COMPONENT(TP1_T1_Welcome)
public:
    engine::Ref<engine::GameObject> panel;

    void Start() override;
    void Update() override;
    void CloseWindow();

private:
    engine::Routine CloseHandler();
    bool closed_ = false;
};
