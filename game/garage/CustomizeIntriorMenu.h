#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "game/core/ItemPrice.h"
#include "game/garage/ColorSwatchMenu.h"

// The interior screen (scene "CustomizeIntriorMenu"): every colour is previewed on the
// interior; an owned one is fitted with the fit button, another is bought with silver coins,
// which fits it and adds it to the car's owned interior colours.
class CustomizeIntriorMenu : public ColorSwatchMenu {
    ENGINE_COMPONENT(CustomizeIntriorMenu)
public:
    ItemPrice colorCost;
    engine::Ref<engine::GameObject> onlyCoinObject;
    engine::Ref<engine::Text> txtCoinNumber;
    engine::Ref<engine::GameObject> ownedObject;
    std::string noCoinWindow = "NoCoinsWindow";
    int selectedColorId = -1;
    engine::Ref<engine::GameObject> selectedColorButton;

    CustomizeIntriorMenu() {
        swatchFactor = 1.8f;
        swatchType = ColorButton::ColorButtonType::Intrior;
    }
    void Start() override;
    void SetSelectedColor(int colorId, engine::GameObject* swatch);
    void EquipeIntriorColor();
    void btnBuyIntriorColor_Click();
};
