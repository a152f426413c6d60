/*
 * Runs the shared part screen from browsing to fitting. Update notices a new carousel page,
 * previews its item and redraws the buy area. Buying pays first and then goes through Fit, which
 * stores the part and reloads the rows through ShowFitted. The page last handled is kept in
 * lastIndex, which both Update and ShowFitted write. Derived screens supply the items, rows,
 * payment and storage through virtual methods.
 */
#include "game/garage/PartManager.h"

#include "engine/app/Debug.h"
#include "game/core/Car.h"
#include "game/core/StaticValues.h"
#include "game/garage/ColorSwatchMenu.h"
#include "game/garage/CustomizeTools.h"

using T = CustomizeTools;

void PartManager::Update() {
    if (!started_ || !hss) return;
    currentIndex = hss->selectedIndex;
    // Preview and panel work runs once per page change: moving from page 2 to 3 handles 3 once,
    // and later frames return here.
    if (currentIndex == lastIndex) return;
    lastIndex = currentIndex;
    PartItem* item = Selected();
    if (!item) return;
    Preview(*item);
    ShowPanel(*item);
    if (item->anim) DeselectAll(item->anim.get());
}

// With a null argument no animator is exempt, so every item that has one is triggered.
void PartManager::DeselectAll(engine::Animator* except) {
    for (PartItem* item : Items())
        if (item->anim && item->anim.get() != except) item->anim->SetTrigger("Disabled");
}

PartItem* PartManager::Selected() {
    // Matches the item's own index, not its place in the list, so the two may differ.
    for (PartItem* item : Items())
        if (item->index == currentIndex) return item;
    return nullptr;
}

void PartManager::ShowFitted(const engine::Ref<HorizontalScrollSnap>& colorScroll,
                             const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue) {
    // Null arguments keep the colour controls from an earlier call, which lets Fit reload the rows
    // without knowing them.
    if (colorScroll) colorPanelSnapScroll = colorScroll;
    if (colorButtonsValue) colorButtons = *colorButtonsValue;
    Car* car = T::SelectedCar();
    if (!car) return;
    DbRows rows;
    // Rows are fetched before an item is touched, so a failed read leaves the items and the panel
    // as they were.
    try {
        rows = LoadRows(*car);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("customisation: the ") + What() +
                                " rows cannot be read: " + e.what());
        return;
    }
    const std::vector<PartItem*> items = Items();
    for (const DbRow& row : rows) {
        // The first item serves only as the parser here, since how a part name is cut from a row
        // depends on the part type. With no items the name is empty and matches nothing.
        const std::string name = items.empty() ? "" : items.front()->RowPartName(row);
        PartItem* item = nullptr;
        for (PartItem* candidate : items)
            if (!name.empty() && candidate->PartName() == name) item = candidate;
        if (!item) {
            engine::Debug::LogError(std::string("customisation: the ") + What() + " row \"" + name +
                                    "\" has no carousel item; it is left out");
            continue;
        }
        if (!item->LoadRow(row)) continue;
        // Rows that are not fitted have already filled their items by now; only the fitted one
        // moves the carousels and the panel.
        if (!IsFitted(*item, *car)) continue;
        MoveColorCarousel(*item);
        ShowPanel(*item);
        // Both indices take the fitted page, so when the carousel reports that page Update sees no
        // change and does not preview the part again.
        lastIndex = currentIndex = item->index;
        if (hss) ColorSwatchMenu::ShowPage(*hss, item->index);
    }
    started_ = true;
}

void PartManager::MoveColorCarousel(const PartItem& item) {
    HorizontalScrollSnap* scroll = colorPanelSnapScroll.get();
    if (!scroll) return;
    if (!item.IsColorable()) ColorSwatchMenu::ShowPage(*scroll, 0);
    ColorSwatchMenu::SelectSwatchOf(colorButtons, scroll, item.colorId);
}

void PartManager::ShowPanel(PartItem& item) {
    if (IsStock(item)) {
        T::Show(colorPanel, false);
        OnStock();
    } else if (!item.IsColorable()) {
        T::Show(colorPanel, false);
    } else {
        MoveColorCarousel(item);
        T::Show(colorPanel, true);
    }
    T::Show(partPanel, true);
    // All the price and fit panels are hidden first, so at most one of them is visible whichever
    // item was shown before.
    for (auto* p : {&onlySilver, &onlyGold, &silver_GoldPanel, &owned}) T::Show(*p, false);
    // Fitted is tested before owned, because a fitted part needs neither a price nor a fit button
    // even when its owned flag is set too.
    if (item.selected) {
        T::Show(partPanel, false);
    } else if (item.owned) {
        T::Show(owned, true);
    } else {
        switch (item.cost.costType) {
            case ItemPrice::CostType::silver:
                T::Show(onlySilver, true);
                T::SetText(txtSilverUpCost, T::N0(item.cost.silverCost));
                break;
            case ItemPrice::CostType::gold:
                T::Show(onlyGold, true);
                T::SetText(txtGoldUpCost, T::N0(item.cost.goldCost));
                break;
            case ItemPrice::CostType::silver_gold:
                T::Show(silver_GoldPanel, true);
                T::SetText(txtSG_silverUpCost, T::N0(item.cost.silverCost));
                T::SetText(txtSG_goldUpCost, T::N0(item.cost.goldCost));
                break;
        }
    }
}

void PartManager::Fit(PartItem& item) {
    Car* car = T::SelectedCar();
    if (!car) return;
    try {
        Store(item, *car);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("customisation: the ") + What() +
                                " cannot be fitted: " + e.what());
        // When storing throws, the items keep the flags they had and the panel is not redrawn.
        return;
    }
    // Reading the rows again refreshes the flags of the other items as well, such as the part that
    // was fitted before. The panel is then drawn for this item from its new flags.
    ShowFitted(nullptr, nullptr);
    ShowPanel(item);
}

void PartManager::Buy(PurchaseManager::BuyType buyType) {
    PartItem* item = Selected();
    if (!item) return;
    // Payment decides everything that follows: a refusal opens the no-coins window and leaves the
    // purchase count, the experience and the fitted part untouched.
    if (Pay(*item, buyType)) {
        engine::Debug::Log(std::string("customisation: a ") + What() +
                           " is bought: " + item->PartName());
        CountPurchase();
        if (StaticValues::IncreaseXpNumber(item->Xp())) ShowLevelUpWindow();
        Fit(*item);
        T::Click1();
        AfterPurchase();
    } else {
        engine::Debug::Log(std::string("customisation: not enough coins for the ") + What() + " " +
                           item->PartName());
        T::Instantiate(noCoinMenu);
    }
}

void PartManager::Equip() {
    T::Click1();
    if (PartItem* item = Selected()) Fit(*item);
}

void PartManager::ClickAndBuy(PurchaseManager::BuyType buyType) {
    T::Click1();
    Buy(buyType);
}

void PartManager::AfterPurchase() { T::RefreshTopMenu(); }

void PartManager::ApplyColor(Car& car, int colorId) {
    PartItem* browsed = Selected();
    // The stock part ends the call here, so picking a swatch while it is browsed recolours no
    // other item either.
    if (!browsed || IsStock(*browsed)) return;
    ChangeColor(*browsed, car, colorId);
    // Every part but the stock one wears the colour now (a decal only when it is colourable).
    for (PartItem* other : Items())
        if (!IsStock(*other) && other->IsColorable()) other->colorId = colorId;
}

void PartManager::MountOnModel(PartItem& item,
                               void (*mount)(Car&, engine::GameObject*, const std::string&)) {
    Car* car = T::SelectedCar();
    engine::GameObject* model = T::SelectedModel();
    if (!car || !model) return;
    // Mounting comes before painting so that the colour goes onto the part just put on the model.
    mount(*car, model, item.FullName(*car));
    item.RefreshColor(model);
}
