#include "game/garage/SpoilerManager.h"

#include "game/core/Car.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/CustomizeTools.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

std::vector<PartItem*> SpoilerManager::Items() {
    std::vector<PartItem*> out;
    for (auto& s : spoilers)
        if (s) out.push_back(s.get());
    return out;
}

void SpoilerManager::EquipeSpoiler() {
    T::Click1();
    if (PartItem* item = Selected()) Fit(*item);
}

void SpoilerManager::BuySpoilerWithSilverCoin() {
    T::Click1();
    BuySpoiler(PurchaseManager::BuyType::silverCoin);
}

void SpoilerManager::BuySpoilerWithGoldCoin() {
    T::Click1();
    BuySpoiler(PurchaseManager::BuyType::goldCoin);
}

DbRows SpoilerManager::LoadRows(Car& car) { return ExecDbQuery::LoadSpoiler(car.id); }

bool SpoilerManager::IsFitted(const PartItem& item, const Car& car) const {
    return car.GetCarName() + " " + item.PartName() == car.spoilerName;
}

void SpoilerManager::Preview(PartItem& item) {
    T::Click2();
    Car* car = T::SelectedCar();
    engine::GameObject* model = T::SelectedModel();
    if (!car || !model) return;
    CarAssembly::RefreshSpoiler(*car, model, car->GetCarName() + " " + item.PartName());
    static_cast<Spoiler&>(item).RefreshSpoilerColor(*car, model);
}

void SpoilerManager::Store(PartItem& item, Car& car) {
    auto& spoiler = static_cast<Spoiler&>(item);
    car.ChangeSpoiler(spoiler.spoilerName);
    car.spoilerName = car.GetCarName() + " " + spoiler.spoilerName;
    spoiler.owned = spoiler.selected = true;
    ExecDbQuery::SubmitSpoiler(car.id, spoiler.spoilerId);
}

bool SpoilerManager::Pay(PartItem& item, PurchaseManager::BuyType buyType) {
    return PurchaseManager::BuySpoiler(static_cast<Spoiler&>(item), buyType);
}

void SpoilerManager::AfterPurchase() { T::RefreshTopMenu(); }
