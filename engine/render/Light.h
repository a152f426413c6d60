#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light of the scene. A directional light shines along its object's +z; point and spot
// lights fall off to nothing at `range`; a spot lights a cone of `spotAngle` degrees.
class Light : public Behaviour {
    ENGINE_COMPONENT(Light)
    Light();
    Light(const Light& o);
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    int cullingMask = -1;

    static const std::vector<Light*>& All();
};

}  // namespace engine
