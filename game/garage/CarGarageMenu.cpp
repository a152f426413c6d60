#include "game/garage/CarGarageMenu.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/GarageSceneLoading.h"
#include "game/garage/GraffitiMenu.h"
#include "game/race/CarViewController.h"
#include "game/race/FinishGameMenu.h"
#include "game/ui/GameSoundController.h"
#include "game/world/CarAssembly.h"

void CarGarageMenu::Start() {
    instance() = this;
    SharedMenuData::InitVariable(SharedMenuData::state().carCenter.get());
    LoadDefaultCar();
    if (graffitiMenu) graffitiMenu->SetMenu();
    // The live mission pack, when the missions are there.
    if (FinishGameMenu::port().loadMission) FinishGameMenu::port().loadMission();
    auto open = [](const char* scene) {
        if (engine::SceneCatalog::Has(scene)) SceneManagerPro::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    };
    switch (GarageSceneLoading::CurrentLanding()) {
        case GarageSceneLoading::Landing::careerMap:
            // The return scene opens the career map itself.
            open("TopMenu");
            break;
        case GarageSceneLoading::Landing::clubHub:
            break;
        case GarageSceneLoading::Landing::mainMenu:
            open("TopMenu");
            open("TopMenu_Buttons");
            open("MainMenu");
            break;
    }
    if (GameSoundController* sound = GameManager::state().soundManager.get()) sound->PlayMenu();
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
