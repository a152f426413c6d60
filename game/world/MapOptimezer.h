#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Setting.h"

// Switches a map's scenery by graphic level: low shows neither the high nor the medium set and
// stills the flags' cloth; medium shows the medium set; high shows both. The low set is left
// as the scene has it.
class MapOptimezer : public engine::Behaviour {
    ENGINE_COMPONENT(MapOptimezer)
    std::vector<engine::Ref<engine::GameObject>> high, medium, low;
    std::vector<engine::Ref<engine::Behaviour>> flags;  // the flags' cloth simulations
    Setting::GraphicLevel lastGraphicLevel = Setting::GraphicLevel::unknown;

    void Start() override;
    void Update() override;

private:
    void Apply(Setting::GraphicLevel level);
};
