#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/world/CarDriveTrain.h"

// Scrolls the road texture with the car's speed above 20 m/s. The road material takes the
// offset through `mat` (its main texture offset).
class AsphaltTiler : public engine::Behaviour {
    ENGINE_COMPONENT(AsphaltTiler)
    std::function<void(const engine::Vector2&)> mat;
    engine::Vector2 offset{0, 0};
    float speedMinimizer = 10;
    engine::Ref<CarDriveTrain> drivetrain;

    void Update() override;
};
