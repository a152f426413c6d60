#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

// Gives a material the lighting of the scene it stands in (the object tagged "LightSource").
class EnvironmentLightManager : public engine::Behaviour {
    ENGINE_COMPONENT(EnvironmentLightManager)
    bool isBlurry = false;
    bool isMatte = false;
    std::shared_ptr<engine::Material> material;

    void OnEnable() override;
};
