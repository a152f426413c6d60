/*
 * Fills in the rim-specific steps of PartManager's carousel: which rows to load, which rim counts
 * as fitted, and how one is tried on the model, stored, paid for and recoloured. SetDefault starts
 * the screen. Store leaves car.tireName in the form that IsFitted compares, so the two must change
 * together.
 */
#include "game/garage/RimManager.h"

#include "game/core/Car.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/ColorSwatchMenu.h"
#include "game/garage/CustomizeTools.h"
#include "game/ui/GameSoundController.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

void RimManager::SetDefault(const engine::Ref<HorizontalScrollSnap>& colorScroll,
                            const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue) {
    if (!hss) hss = GetComponent<HorizontalScrollSnap>();
    ShowFitted(colorScroll, colorButtonsValue);
    // Update copies this flag to the base, so it is set only after hss is looked up and the fitted
    // rim is shown.
    started = true;
}

DbRows RimManager::LoadRows(Car& car) { return ExecDbQuery::LoadRims(car.id); }

bool RimManager::IsFitted(const PartItem& item, const Car& car) const {
    return item.FullName(car) == car.tireName;
}

bool RimManager::IsStock(const PartItem& item) const { return item.PartName() == "Tire1"; }

void RimManager::OnStock() { ColorSwatchMenu::StockSelected(colorButtons); }

void RimManager::Preview(PartItem& item) {
    if (GameSoundController* s = T::Sounds()) s->PlayCustomizeRim();
    MountOnModel(item, CarAssembly::RefreshRims);
}

void RimManager::Store(PartItem& item, Car& car) {
    auto& rim = static_cast<Rim&>(item);
    car.ChangeTire(rim.rimName);
    // Written after ChangeTire, so the full name is what stays in tireName.
    car.tireName = rim.FullName(car);
    ExecDbQuery::SubmitRim(car.id, rim.rimId);
    T::RefreshTopMenu();
}

bool RimManager::Pay(PartItem& item, PurchaseManager::BuyType buyType) {
    return PurchaseManager::BuyRim(static_cast<Rim&>(item), buyType);
}

void RimManager::ChangeColor(PartItem& item, Car& car, int colorId) {
    CarAssembly::ChangeRimColor(car, item.PartName(), colorId, CarAssembly::kOpaquePaint);
}
