/*
 * Supplies the spoiler-specific steps of a fit or a purchase: loading the rows, mounting a
 * preview, paying, storing and colouring. Preview only mounts the item; Store is what changes the
 * car and submits the choice to the database. Store and IsFitted share car.spoilerName, which must
 * hold the item's full name.
 */
#include "game/garage/SpoilerManager.h"

#include "game/core/Car.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

DbRows SpoilerManager::LoadRows(Car& car) { return ExecDbQuery::LoadSpoiler(car.id); }

bool SpoilerManager::IsFitted(const PartItem& item, const Car& car) const {
    return item.FullName(car) == car.spoilerName;
}

void SpoilerManager::Preview(PartItem& item) {
    T::Click2();
    MountOnModel(item, CarAssembly::RefreshSpoiler);
}

void SpoilerManager::Store(PartItem& item, Car& car) {
    auto& spoiler = static_cast<Spoiler&>(item);
    car.ChangeSpoiler(spoiler.spoilerName);
    // IsFitted compares this field with FullName, so storing the shorter spoilerName here could
    // make the fitted spoiler look unfitted.
    car.spoilerName = spoiler.FullName(car);
    spoiler.owned = spoiler.selected = true;
    ExecDbQuery::SubmitSpoiler(car.id, spoiler.spoilerId);
}

bool SpoilerManager::Pay(PartItem& item, PurchaseManager::BuyType buyType) {
    return PurchaseManager::BuySpoiler(static_cast<Spoiler&>(item), buyType);
}

void SpoilerManager::ChangeColor(PartItem& item, Car& car, int colorId) {
    CarAssembly::ChangeSpoilerColor(car, item.PartName(), colorId, CarAssembly::kOpaquePaint);
}
