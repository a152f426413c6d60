#pragma once
#include "game/garage/TutorialBase.h"

// Points at the free camera: done once the main menu has given way to it. The screen is
// veiled but for the step's own free-camera button, so no other menu opens under the step.
class TP2_T1_TouchOnCar : public TutorialBase {
    ENGINE_COMPONENT(TP2_T1_TouchOnCar)
public:
    void Start() override;
    void Update() override;
    // The step's button over the real one: opens the free camera.
    void btnFreeCamera_Click();
};
