/*
 * Applies the graphic level at start, then compares it each frame with the last one applied, so
 * the effects are touched only on a change.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Setting.h"

// Blend-mode image effects only at the high level.
class BlendModeManager : public engine::Behaviour {
    ENGINE_COMPONENT(BlendModeManager)
    std::vector<engine::Ref<engine::Behaviour>> blendMode;
    Setting::GraphicLevel lastGraphicLevel = Setting::GraphicLevel::unknown;

    void Start() override { Apply(); }
    void Update() override;

private:
    void Apply();
};
