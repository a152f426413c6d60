#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PlayerHornController;
class CarDashboard;

// The display's horn button: while it is held the horn sounds (silently with car sound off),
// the dashboard's horn lamp is lit and the horn ray asks the traffic car ahead to move over.
class HornController : public engine::Behaviour {
    ENGINE_COMPONENT(HornController)

    float hornDistance = 20;
    engine::Ref<PlayerHornController> hornController;
    engine::Ref<CarDashboard> carDashboard;
    engine::Ref<engine::AudioSource> horn;
    bool isActive = false;

    void Start() override { FindCar(); }
    void Update() override;
    void OnHornDown();
    void OnHornUp();

private:
    void FindCar();
};
