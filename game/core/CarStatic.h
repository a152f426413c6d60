#pragma once
#include "engine/core/Component.h"

// The static data of a car body asset, set per body in the scene data: wheel geometry, the
// body's place in the garage list and the size the traffic code reads.
class CarStatic : public engine::Component {
    ENGINE_COMPONENT(CarStatic)
public:
    float rimRadius = 0.34f;
    float rimWidth = 0;
    float wheelsY = 0.12f;
    int order = 0;
    float carWidth = 1;
    float carLength = 4.5f;
    float rearWheelScale = 1;
};
