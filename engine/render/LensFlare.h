#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

// A light source that shows a lens-flare glow when a flare batch's camera sees it: a lamp,
// an aeroplane's beacon. Whether it is seen goes by its object's layer and the flare
// camera's culling mask, so moving the object between layers switches the glow.
class LensFlare : public Behaviour {
    ENGINE_COMPONENT(LensFlare)
    LensFlare();
    LensFlare(const LensFlare& o);
    ~LensFlare() override;

    Color color = Color::white();
    // Scales the glow's size (1 the batch's own size) and, up to 1, its strength.
    float brightness = 1;

    static const std::vector<LensFlare*>& All();
};

}  // namespace engine
