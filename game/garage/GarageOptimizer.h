#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

// Picks the showroom materials' shader by what the graphics device can draw: the plain diffuse
// shader on the null device (a headless run), the standard one otherwise.
class GarageOptimizer : public engine::Behaviour {
    ENGINE_COMPONENT(GarageOptimizer)
public:
    std::vector<std::shared_ptr<engine::Material>> materials;

    void Start() override;
};
