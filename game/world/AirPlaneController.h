#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

// An aeroplane that takes off when the player passes its volume.
class AirPlaneController : public engine::Behaviour {
    ENGINE_COMPONENT(AirPlaneController)
    enum class AirPlaneAnimType { TakeOff1 = 0, TakeOff2 = 1, TakeOff3 = 2 };
    engine::Ref<engine::Behaviour> airPlaneAnim;  // on the aeroplane's object
    bool animated = false;
    AirPlaneAnimType animType = AirPlaneAnimType::TakeOff1;

    void OnTriggerEnter(engine::Collider& other) override;
    void StartAirPlaneAnimation();

    static bool IsPlayerCar(const engine::Collider& other);
};
