#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/DbValue.h"
#include "game/economy/PurchaseManager.h"
#include "game/garage/CustomizeManager.h"
#include "game/garage/PartItem.h"
#include "game/ui/HorizontalScrollSnap.h"

class Car;

// What the rim, spoiler and decal screens share: the part carousel that previews the browsed
// part on the model on show, the colour carousel moved to the part's colour, the buy area
// (its price in silver, gold or both, or the fit button of an owned part) and buying and
// fitting. Browsing stores nothing; fitting or buying stores the part, and leaving the
// screens reloads the car and drops what was only previewed.
class PartManager : public CustomizeManager {
public:
    engine::Ref<HorizontalScrollSnap> hss;
    int lastIndex = 0;
    int currentIndex = 0;
    engine::Ref<HorizontalScrollSnap> colorPanelSnapScroll;
    std::vector<engine::Ref<engine::Animator>> colorButtons;
    // The buy area and its panels.
    engine::Ref<engine::GameObject> partPanel, colorPanel, owned;
    engine::Ref<engine::GameObject> onlySilver, onlyGold, silver_GoldPanel;
    engine::Ref<engine::Text> txtSilverUpCost, txtGoldUpCost, txtSG_silverUpCost, txtSG_goldUpCost;
    std::string noCoinMenu = "NoCoinsWindow";

    void Update() override;

    // Trigger "Disabled" on every item but the given one.
    void DeselectAll(engine::Animator* except);
    // The item on the carousel's middle page, or null.
    PartItem* Selected();
    // Loads the car's rows into the items and shows the fitted part; a row without an item,
    // or one whose cells do not read, is logged and left out.
    void ShowFitted(const engine::Ref<HorizontalScrollSnap>& colorScroll,
                    const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue);
    void ShowPanel(PartItem& item);
    void MoveColorCarousel(const PartItem& item);
    void Fit(PartItem& item);
    void Buy(PurchaseManager::BuyType buyType);
    // The fit button: fits the browsed part.
    void Equip();
    // A buy button that clicks before it buys.
    void ClickAndBuy(PurchaseManager::BuyType buyType);
    // The screen's opening: shows the fitted part and takes the screen's colour carousel.
    virtual void SetDefault(const engine::Ref<HorizontalScrollSnap>& colorScroll,
                            const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue) {
        ShowFitted(colorScroll, colorButtonsValue);
    }
    // A swatch picked on the screen: paints the browsed part in it (nothing for the stock part)
    // and gives it to every part that wears a colour.
    void ApplyColor(Car& car, int colorId);

protected:
    virtual std::vector<PartItem*> Items() { return {}; }
    virtual DbRows LoadRows(Car&) { return {}; }
    virtual bool IsFitted(const PartItem&, const Car&) const { return false; }
    virtual bool IsStock(const PartItem&) const { return false; }
    virtual void OnStock() {}
    virtual void Preview(PartItem&) {}
    virtual void Store(PartItem&, Car&) {}
    virtual bool Pay(PartItem&, PurchaseManager::BuyType) { return false; }
    // By default the balances bar is refreshed.
    virtual void AfterPurchase();
    virtual void CountPurchase() {}
    virtual const char* What() const { return "part"; }
    // Paints the car's browsed part in `colorId` (the screen's swatch handler).
    virtual void ChangeColor(PartItem&, Car&, int) {}
    // Mounts the browsed part on the model on show with `mount` (by the part's full name) and
    // paints it in its colour.
    static void MountOnModel(PartItem& item,
                             void (*mount)(Car&, engine::GameObject*, const std::string&));
    template <class Item>
    static std::vector<PartItem*> ItemsOf(const std::vector<engine::Ref<Item>>& list) {
        std::vector<PartItem*> out;
        for (auto& item : list)
            if (item) out.push_back(item.get());
        return out;
    }
    bool started_ = true;
};
