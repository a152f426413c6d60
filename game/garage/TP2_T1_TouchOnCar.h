#pragma once
#include "game/garage/TutorialBase.h"

// Points at the showroom car: done once the main menu has given way to the free camera.
class TP2_T1_TouchOnCar : public TutorialBase {
    ENGINE_COMPONENT(TP2_T1_TouchOnCar)
public:
    void Start() override;
    void Update() override;
};
