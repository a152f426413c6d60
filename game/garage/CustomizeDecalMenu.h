#pragma once
#include "game/garage/ColorSwatchMenu.h"
#include "game/garage/DecalManager.h"

// The decal screen (scene "CustomizeDecalMenu"): the decal carousel and the browsed decal's
// colours.
class CustomizeDecalMenu : public ColorSwatchMenu {
    ENGINE_COMPONENT(CustomizeDecalMenu)
public:
    engine::Ref<DecalManager> decalManager;

    CustomizeDecalMenu() {
        swatchFactor = 1.9f;
        swatchType = ColorButton::ColorButtonType::Decal;
    }
    void Start() override { OpenPartScreen("CustomizeDecalMenu", "CustomizeDecal"); }

protected:
    PartManager* Parts() override { return decalManager.get(); }
};
