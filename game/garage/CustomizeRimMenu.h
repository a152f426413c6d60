#pragma once
#include "game/garage/ColorSwatchMenu.h"
#include "game/garage/RimManager.h"

// The rim screen (scene "CustomizeRimMenu"): the rim carousel and the browsed rim's colours.
class CustomizeRimMenu : public ColorSwatchMenu {
    ENGINE_COMPONENT(CustomizeRimMenu)
public:
    engine::Ref<RimManager> rimManager;

    CustomizeRimMenu() {
        swatchFactor = 1.9f;
        swatchType = ColorButton::ColorButtonType::Rim;
    }
    void Awake() override { OpenPartScreen("CustomizeRimMenu", "CustomizeRim"); }

protected:
    PartManager* Parts() override { return rimManager.get(); }
};
