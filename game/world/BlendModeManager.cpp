/*
 * Switches the listed effects by graphic level.
 */
#include "game/world/BlendModeManager.h"

#include "game/core/StaticValues.h"

void BlendModeManager::Update() {
    if (StaticValues::graphicLevel != lastGraphicLevel) Apply();
}

void BlendModeManager::Apply() {
    using GL = Setting::GraphicLevel;
    GL level = StaticValues::graphicLevel;
    // A level outside these three leaves the effects as they are, yet is still recorded as
    // applied.
    if (level == GL::low || level == GL::medium || level == GL::high)
        for (auto& b : blendMode)
            if (b) b->setEnabled(level == GL::high);
    lastGraphicLevel = level;
}
