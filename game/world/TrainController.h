#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

// A train that starts, in one of its two directions, when the player passes.
class TrainController : public engine::Behaviour {
    ENGINE_COMPONENT(TrainController)
    engine::Ref<engine::Behaviour> trainAnim;
    bool animated = false;

    void OnEnable() override { animated = false; }
    void OnTriggerEnter(engine::Collider& other) override;
    void StartTrainAnimation();
};
