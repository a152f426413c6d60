#pragma once
#include "game/garage/ColorSwatchMenu.h"
#include "game/garage/SpoilerManager.h"

// The spoiler screen (scene "CustomizeSpoilerMenu"): the spoiler carousel and the browsed spoiler's
// colours.
class CustomizeSpoilerMenu : public ColorSwatchMenu {
    ENGINE_COMPONENT(CustomizeSpoilerMenu)
public:
    engine::Ref<SpoilerManager> spoilerManager;

    CustomizeSpoilerMenu() {
        swatchFactor = 1.9f;
        swatchType = ColorButton::ColorButtonType::Spoiler;
    }
    void Start() override { OpenPartScreen("CustomizeSpoilerMenu", "CustomizeSpoiler"); }

protected:
    PartManager* Parts() override { return spoilerManager.get(); }
};
