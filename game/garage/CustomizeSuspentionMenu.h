/*
 * Holds the ride height screen's slider, price panels and purchase count. Both buy handlers lead
 * to the same Buy and differ only in the coin they pass.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ItemPrice.h"
#include "game/economy/PurchaseManager.h"
#include "game/garage/CustomizeManager.h"

// The ride height screen (scene "CustomizeSuspentionMenu"): the slider previews the height on
// the model on show; buying stores it.
class CustomizeSuspentionMenu : public CustomizeManager {
    ENGINE_COMPONENT(CustomizeSuspentionMenu)
public:
    // Goes up once per accepted payment, before the height is stored.
    int boughtSuspentionNumber = 0;
    engine::Ref<engine::GameObject> buyPanel;
    engine::Ref<engine::GameObject> onlySilver, onlyGold, silver_GoldPanel;
    engine::Ref<engine::Text> txtSilverUpCost, txtGoldUpCost, txtSG_silverUpCost, txtSG_goldUpCost;
    std::string noCoinMenu = "NoCoinsWindow";
    engine::Ref<engine::Slider> carHeight;
    // Looked up in Start by the car's class; its costType decides which price panel is shown.
    ItemPrice cost;
    engine::Ref<engine::GameObject> customizeTopMenu;

    int GetBoughtItemNumber() override { return boughtSuspentionNumber; }
    void ResetBoughtItemNumber() override { boughtSuspentionNumber = 0; }

    void Start() override;
    void Slider_ValueChanged(float value);
    void BuySuspentionByGold() { Buy(PurchaseManager::BuyType::goldCoin); }
    void BuySuspentionBySilver() { Buy(PurchaseManager::BuyType::silverCoin); }

private:
    void Buy(PurchaseManager::BuyType buyType);
    // True only while Start sets the slider, so that Slider_ValueChanged ignores that change.
    bool starting_ = false;
};
