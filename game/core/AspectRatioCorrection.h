#pragma once
#include "engine/core/Behaviour.h"

// Moves its interface element vertically for screens of about 16:9, 16:10 and 3:2 (tested in
// that order, within 0.08 of the ratio); other screens leave it where it is.
class AspectRatioCorrection : public engine::Behaviour {
    ENGINE_COMPONENT(AspectRatioCorrection)
public:
    float y16_9 = 0;
    float y16_10 = 0;
    float y3_2 = 0;

    void Awake() override;
};
