/*
 * Binds the shared part carousel to a list of Rim pages and gives it rim-named entry points.
 * Public calls such as BuyRim or submitRim pass straight to inherited methods, while the protected
 * overrides supply the rim-specific answers. Two pieces of state are kept here: a started flag
 * that is copied into the base on each update, and a count of purchases that callers can read and
 * reset.
 */
#pragma once
#include <vector>

#include "game/garage/PartManager.h"
#include "game/garage/Rim.h"

// The rim screen's carousel: browsing fits the rim on the model on show in its own colour,
// buying or the fit button stores it on the car.
class RimManager : public PartManager {
    ENGINE_COMPONENT(RimManager)
public:
    std::vector<engine::Ref<Rim>> rims;
    int boughtRimCount = 0;
    bool started = false;

    RimManager() { started_ = false; }

    void OnEnable() override {}
    void Update() override {
        // Copied before the base update so that it runs with the current value; anything put in
        // started_ alone is overwritten here.
        started_ = started;
        PartManager::Update();
    }
    int GetBoughtItemNumber() override { return boughtRimCount; }
    void ResetBoughtItemNumber() override { boughtRimCount = 0; }

    void SetDefaultRim(const engine::Ref<HorizontalScrollSnap>& colorPanelSnapScrollValue,
                       const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue) {
        SetDefault(colorPanelSnapScrollValue, colorButtonsValue);
    }
    void SetDefault(const engine::Ref<HorizontalScrollSnap>& colorScroll,
                    const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue) override;
    void EquipeRim() { Equip(); }
    void BuyRimWithSilverCoin() { BuyRim(PurchaseManager::BuyType::silverCoin); }
    void BuyRimWithGoldCoin() { BuyRim(PurchaseManager::BuyType::goldCoin); }
    void BuyRim(PurchaseManager::BuyType buyType) { Buy(buyType); }
    // Null when nothing is selected or the selected item is not a Rim.
    Rim* GetSelectedRim() { return dynamic_cast<Rim*>(Selected()); }
    void DeselectAllRims(engine::Animator* except) { DeselectAll(except); }
    void SetRimPanel(Rim& rim) { ShowPanel(rim); }
    void submitRim(Rim& rim) { Fit(rim); }

protected:
    // The items come from rims, which is what lets Store and Pay cast a PartItem to Rim without a
    // check.
    std::vector<PartItem*> Items() override { return ItemsOf(rims); }
    DbRows LoadRows(Car& car) override;
    bool IsFitted(const PartItem& item, const Car& car) const override;
    bool IsStock(const PartItem& item) const override;
    void OnStock() override;
    void Preview(PartItem& item) override;
    void Store(PartItem& item, Car& car) override;
    bool Pay(PartItem& item, PurchaseManager::BuyType buyType) override;
    void AfterPurchase() override {}
    void CountPurchase() override { ++boughtRimCount; }
    const char* What() const override { return "rim"; }
    void ChangeColor(PartItem& item, Car& car, int colorId) override;
};
