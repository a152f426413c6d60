#include "game/garage/RimManager.h"

#include "game/core/Car.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/ColorButton.h"
#include "game/garage/CustomizeTools.h"
#include "game/ui/GameSoundController.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

std::vector<PartItem*> RimManager::Items() {
    std::vector<PartItem*> out;
    for (auto& r : rims)
        if (r) out.push_back(r.get());
    return out;
}

void RimManager::SetDefaultRim(
    const engine::Ref<HorizontalScrollSnap>& colorPanelSnapScrollValue,
    const std::vector<engine::Ref<engine::Animator>>* colorButtonsValue) {
    if (!hss) hss = GetComponent<HorizontalScrollSnap>();
    ShowFitted(colorPanelSnapScrollValue, colorButtonsValue);
    started = true;
}

void RimManager::EquipeRim() {
    T::Click1();
    if (PartItem* item = Selected()) Fit(*item);
}

DbRows RimManager::LoadRows(Car& car) { return ExecDbQuery::LoadRims(car.id); }

bool RimManager::IsFitted(const PartItem& item, const Car& car) const {
    return car.GetCarName() + " " + item.PartName() == car.tireName;
}

bool RimManager::IsStock(const PartItem& item) const { return item.PartName() == "Tire1"; }

void RimManager::OnStock() {
    for (auto& a : colorButtons)
        if (a)
            if (auto* swatch = a->gameObject()->GetComponent<ColorButton>())
                swatch->SetStockSelected();
}

void RimManager::Preview(PartItem& item) {
    if (GameSoundController* s = T::Sounds()) s->PlayCustomizeRim();
    Car* car = T::SelectedCar();
    engine::GameObject* model = T::SelectedModel();
    if (!car || !model) return;
    CarAssembly::RefreshRims(*car, model, car->GetCarName() + " " + item.PartName());
    static_cast<Rim&>(item).RefreshRimColor(*car, model);
}

void RimManager::AfterRowLoaded(PartItem&, Car&) {}

void RimManager::Store(PartItem& item, Car& car) {
    auto& rim = static_cast<Rim&>(item);
    car.ChangeTire(rim.rimName);
    car.tireName = car.GetCarName() + " " + rim.rimName;
    ExecDbQuery::SubmitRim(car.id, rim.rimId);
    T::RefreshTopMenu();
}

bool RimManager::Pay(PartItem& item, PurchaseManager::BuyType buyType) {
    return PurchaseManager::BuyRim(static_cast<Rim&>(item), buyType);
}
