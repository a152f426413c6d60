#pragma once
#include "game/garage/ColorSwatchMenu.h"

// The body colour screen (scene "CustomizeColorMenu"): the car's colour starts in the middle; every
// swatch brought there paints and stores the body.
class CustomizeColorMenu : public ColorSwatchMenu {
    ENGINE_COMPONENT(CustomizeColorMenu)
public:
    CustomizeColorMenu() {
        swatchFactor = 1.8f;
        swatchType = ColorButton::ColorButtonType::Body;
    }
    void Start() override;
};
