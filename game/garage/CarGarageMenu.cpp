/*
 * Sets up the showroom when the garage scene starts: car first, then camera, then the menu scenes
 * that lie over it. SetUpCamera finds or creates the parts of the orbit camera, starts them at the
 * manager's "MainMenu" view and shares them through SharedMenuData and CameraManager. This is done
 * before any menu scene is requested, so those references are in place by then. The scenes depend
 * on the landing that GarageSceneLoading reports.
 */
#include "game/garage/CarGarageMenu.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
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
    SetUpCamera();
    // The live mission pack, when the missions are there.
    if (FinishGameMenu::port().loadMission) FinishGameMenu::port().loadMission();
    auto open = [](const char* scene) {
        // A scene that is not in the catalog is skipped silently.
        if (engine::SceneCatalog::Has(scene)) SceneManagerPro::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    };
    switch (GarageSceneLoading::CurrentLanding()) {
        case GarageSceneLoading::Landing::careerMap:
            // The return scene opens the career map itself.
            open("TopMenu");
            break;
        case GarageSceneLoading::Landing::clubHub:
            // No menu scene is opened from here for this landing.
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

void CarGarageMenu::SetUpCamera() {
    // The showroom's camera orbits the look-at object, starting from the main menu's view.
    if (!camera) camera = engine::GameObject::FindWithTag("MainCamera");
    // Without a camera nothing below is created, and neither the shared state nor the manager is
    // updated.
    if (!camera) return;
    if (!lookAtObject) {
        lookAtObject = engine::GameObject::Create("LookAtObject");
        lookAtObject->transform().setPosition({0, 0.5f, 0});
    }
    if (!cameraRotate) {
        cameraRotate = camera->GetComponent<CameraRotate>();
        // Only a newly added component gets the gains below; one already on the camera keeps its
        // own.
        if (!cameraRotate) {
            cameraRotate = camera->AddComponent<CameraRotate>();
            // The showroom's turning gains: a fifth of a degree per pixel dragged.
            cameraRotate->xSpeed = cameraRotate->ySpeed = 10;
        }
    }
    CameraManager* manager = GameManager::state().cameraManager.get();
    // Null when there is no manager or no such view; the orbit then starts from the values the
    // component already holds.
    const CameraManager::CameraView* start = manager ? manager->FindView("MainMenu") : nullptr;
    // Has to be set before Init, which creates a target of its own when it finds none.
    cameraRotate->targetObject = &lookAtObject->transform();
    if (start) {
        cameraRotate->x = start->cameraPosition.x;
        cameraRotate->y = start->cameraPosition.y;
        // Init takes its starting distance from averageDistance, not distance. Setting both, to
        // 6.9 with the default view, starts the camera at the wanted distance instead of zooming
        // to it.
        cameraRotate->distance = cameraRotate->averageDistance = start->cameraPosition.z;
        lookAtObject->transform().setPosition(start->lookAtPosition);
    }
    // Called again even if the component already ran it on waking, because the angles, distance
    // and target have changed since.
    cameraRotate->Init();
    SharedMenuData::state().camRotate = cameraRotate;
    if (manager) manager->SetCamera(camera->GetComponent<engine::Camera>(), cameraRotate.get(), lookAtObject.get());
}

void CarGarageMenu::OnDestroy() {
    // Leaves the slot alone if another garage menu has already taken it.
    if (instance().get() == this) instance() = nullptr;
}

void CarGarageMenu::LoadDefaultCar() {
    SharedMenuData::LoadDefaultCar();
    engine::GameObject* shown = SharedMenuData::state().selectedCar.get();
    // With no car to show, the rest of the garage still starts.
    if (!shown) return;
    shown->SetActive(true);
    if (auto* view = shown->GetComponent<CarViewController>()) view->SetCarView(CarViewController::CarView::garage);
}
