/*
 * Applies the level once at Start and again from Update when it changes; lastGraphicLevel holds
 * unknown until the first Apply.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "game/core/Setting.h"

// Texture sharpness by graphic level: "_Mipmap" -0.5 low, -1.5 medium, -2.5 high.
class MipmapManager : public engine::Behaviour {
    ENGINE_COMPONENT(MipmapManager)
    std::shared_ptr<engine::Material> material;
    Setting::GraphicLevel lastGraphicLevel = Setting::GraphicLevel::unknown;

    void Start() override { Apply(); }
    void Update() override;

private:
    void Apply();
};
