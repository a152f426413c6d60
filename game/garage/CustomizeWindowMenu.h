#pragma once
#include "game/garage/ColorSwatchMenu.h"

// The window tint screen (scene "CustomizeWindowMenu"): the car's tint starts in the middle; every
// swatch brought there tints and stores the windows.
class CustomizeWindowMenu : public ColorSwatchMenu {
    ENGINE_COMPONENT(CustomizeWindowMenu)
public:
    CustomizeWindowMenu() {
        swatchFactor = 1.3f;
        swatchType = ColorButton::ColorButtonType::window;
    }
    void Awake() override;
    void Start() override;
};
