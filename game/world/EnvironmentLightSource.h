#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"

// A scene's lighting pictures for the car paints and scenery: the glossy and matte light
// look-ups and the blurry and sharp reflections.
class EnvironmentLightSource : public engine::Behaviour {
    ENGINE_COMPONENT(EnvironmentLightSource)
    std::shared_ptr<engine::Texture> matCapLookUpGlossy, matCapLookUpMatte;
    std::shared_ptr<engine::Texture> reflectionBlurry, reflectionSharp;
};
