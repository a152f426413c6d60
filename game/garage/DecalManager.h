/*
 * Binds the general part carousel to decals: the decal-named public methods forward to the base
 * class, and the protected overrides supply the steps that differ for decals. The base works on
 * the items that Items() takes from the decals list.
 */
#pragma once
#include <vector>

#include "game/garage/Decal.h"
#include "game/garage/PartManager.h"

// The decal screen's carousel: browsing prints the decal on the model on show, buying or the
// fit button stores it on the car.
class DecalManager : public PartManager {
    ENGINE_COMPONENT(DecalManager)
public:
    // Holds the items by the type that Preview, Store and Pay cast back to.
    std::vector<engine::Ref<Decal>> decals;
    // Raised by one in CountPurchase, then read and cleared through the two methods below.
    int boughtDecalNumber = 0;

    int GetBoughtItemNumber() override { return boughtDecalNumber; }
    void ResetBoughtItemNumber() override { boughtDecalNumber = 0; }

    void SetDefaultDecal(const engine::Ref<HorizontalScrollSnap>& colorPanelSnapScrollValue,
                         const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue) {
        SetDefault(colorPanelSnapScrollValue, colorButtonsValue);
    }
    void EquipeDecal() { Equip(); }
    void BuyDecalWithSilverCoin() { ClickAndBuy(PurchaseManager::BuyType::silverCoin); }
    void BuyDecalWithGoldCoin() { ClickAndBuy(PurchaseManager::BuyType::goldCoin); }
    void BuyDecal(PurchaseManager::BuyType buyType) { Buy(buyType); }
    // Null when nothing is selected or the selected item is not a Decal.
    Decal* GetSelectedDecel() { return dynamic_cast<Decal*>(Selected()); }
    void DeselectAllDecals(engine::Animator* except) { DeselectAll(except); }
    void SetPaintPanel(Decal& decal) { ShowPanel(decal); }
    void submitDecal(Decal& decal) { Fit(decal); }

protected:
    std::vector<PartItem*> Items() override { return ItemsOf(decals); }
    DbRows LoadRows(Car& car) override;
    bool IsFitted(const PartItem& item, const Car& car) const override {
        // Matched by name, the same value Store hands to ChangeDecal.
        return item.PartName() == car.decalName;
    }
    void Preview(PartItem& item) override;
    void Store(PartItem& item, Car& car) override;
    bool Pay(PartItem& item, PurchaseManager::BuyType buyType) override;
    void CountPurchase() override { ++boughtDecalNumber; }
    const char* What() const override { return "decal"; }
    void ChangeColor(PartItem& item, Car& car, int colorId) override;
};
