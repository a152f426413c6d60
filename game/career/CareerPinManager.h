#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/data/GameContext.h"

// The career map's shared pin looks and the power deficit up to which a stage is only hard.
class CareerPinManager : public engine::Behaviour {
    ENGINE_COMPONENT(CareerPinManager)
public:
    static engine::Ref<CareerPinManager>& instance() {
        return GameContext::Current().Instance<CareerPinManager>();
    }
    int powerUntilHardCareer = 40;
    std::shared_ptr<engine::Material> passedMissionMat, easyMissionMat, hardMissionMat, superHardMissionMat;

    void Awake() override { instance() = this; }
    void Start() override { instance() = this; }
};
