#include "game/garage/CarGarageMenu.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/race/CarViewController.h"
#include "game/world/CarAssembly.h"

void CarGarageMenu::Start() {
    instance() = this;
    LoadDefaultCar();
    // The showroom car in its own paint, not the race car's.
    if (Car* car = SharedMenuData::GetSelectedCar())
        if (engine::GameObject* shown = SharedMenuData::state().selectedCar.get()) CarAssembly::RefreshColor(*car, shown, false);
}

void CarGarageMenu::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

void CarGarageMenu::LoadDefaultCar() {
    SharedMenuData::LoadDefaultCar();
    engine::GameObject* shown = SharedMenuData::state().selectedCar.get();
    if (!shown) return;
    shown->SetActive(true);
    if (auto* view = shown->GetComponent<CarViewController>()) view->SetCarView(CarViewController::CarView::garage);
}
