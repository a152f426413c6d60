/*
 * Adapts the shared PartManager to spoilers. The public methods with spoiler in their names
 * forward to its general ones, while the protected overrides give it the list, the stock part, the
 * payment and the storing. The purchase counter lives here and the base reaches it only through
 * virtual methods.
 */
#pragma once
#include <vector>

#include "game/garage/PartManager.h"
#include "game/garage/Spoiler.h"

// The spoiler screen's carousel: browsing mounts the spoiler on the model on show, buying or
// the fit button stores it on the car.
class SpoilerManager : public PartManager {
    ENGINE_COMPONENT(SpoilerManager)
public:
    // Source of the list that Items() hands to the base; its entries are what the overrides cast
    // back to Spoiler.
    std::vector<engine::Ref<Spoiler>> spoilers;
    // Raised by one in CountPurchase and kept until ResetBoughtItemNumber sets it back to 0.
    int boughtSpoilerNumber = 0;

    // No entry of spoilers has index -1, so the manager starts with no last item.
    SpoilerManager() { lastIndex = -1; }

    int GetBoughtItemNumber() override { return boughtSpoilerNumber; }
    void ResetBoughtItemNumber() override { boughtSpoilerNumber = 0; }

    void SetDefaultSpoiler(const engine::Ref<HorizontalScrollSnap>& colorPanelSnapScrollValue,
                           const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue) {
        SetDefault(colorPanelSnapScrollValue, colorButtonsValue);
    }
    void EquipeSpoiler() { Equip(); }
    void BuySpoilerWithSilverCoin() { ClickAndBuy(PurchaseManager::BuyType::silverCoin); }
    void BuySpoilerWithGoldCoin() { ClickAndBuy(PurchaseManager::BuyType::goldCoin); }
    void BuySpoiler(PurchaseManager::BuyType buyType) { Buy(buyType); }
    // Null when nothing is selected or the selected item is not a Spoiler, so callers must check
    // it.
    Spoiler* GetSelectedSpoiler() { return dynamic_cast<Spoiler*>(Selected()); }
    void DeselectAllSpoiler(engine::Animator* except) { DeselectAll(except); }
    void SetSpoilerPanel(Spoiler& spoiler) { ShowPanel(spoiler); }
    void submitSpoiler(Spoiler& spoiler) { Fit(spoiler); }

protected:
    std::vector<PartItem*> Items() override { return ItemsOf(spoilers); }
    DbRows LoadRows(Car& car) override;
    bool IsFitted(const PartItem& item, const Car& car) const override;
    // The stock spoiler is known by its exact part name, so renaming that part would stop it
    // counting as stock.
    bool IsStock(const PartItem& item) const override { return item.PartName() == "Spoiler1"; }
    void Preview(PartItem& item) override;
    void Store(PartItem& item, Car& car) override;
    bool Pay(PartItem& item, PurchaseManager::BuyType buyType) override;
    void CountPurchase() override { ++boughtSpoilerNumber; }
    const char* What() const override { return "spoiler"; }
    void ChangeColor(PartItem& item, Car& car, int colorId) override;
};
