/*
 * Decides where the back button leads from SharedMenuData's menuName: the upgrade screen and the
 * category menu go to the main menu, and other screens go to the category menu. Moves between the
 * category menu and its neighbours run as routines on the resource manager. After starting the
 * change, the handler reloads the car and refits its model, which removes previews that were not
 * bought. Screens must therefore keep menuName up to date, since it also names the scene to
 * unload.
 */
#include "game/garage/CustomizeTopMenu.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CustomizeTools.h"
#include "game/ui/BlockClickManager.h"
#include "game/world/CarAssembly.h"
#include "game/world/IntriorColorManager.h"

using T = CustomizeTools;

void CustomizeTopMenu::Start() {
    if (menuAnim) menuAnim->SetTrigger("active");
    SetMenuName("CustomizeTopMenu", false);
}

// Reloads the record before touching the model, because the fitting steps read the tire and
// spoiler names from it. If the reload throws, the model is left as it stands.
void CustomizeTopMenu::RevertPreviews() {
    Car* car = T::SelectedCar();
    engine::GameObject* model = T::SelectedModel();
    if (!car) return;
    try {
        car->LoadCar(true);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("customisation: the car cannot be reloaded: ") +
                                e.what());
        return;
    }
    if (!model) return;
    // Refitted parts come from their templates, so the paint goes on after the fitting.
    CarAssembly::RefreshRims(*car, model, car->tireName);
    CarAssembly::RefreshSpoiler(*car, model, car->spoilerName);
    CarAssembly::RefreshColor(*car, model, false);
    CarAssembly::SetPlate(*car, model, false);
    if (auto* interior = dynamic_cast<IntriorColorManager*>(car->intriorColorManager.get()))
        interior->RefreshIntriorColor();
}

void CustomizeTopMenu::btnBack_Click(const std::string& lastMenuNameValue) {
    T::Click1();
    auto& d = SharedMenuData::state();
    if (d.menuName == "UpgradeCarMenu") {
        SceneManagerPro::UnloadScene("UpgradeCarMenu");
        SceneManagerPro::UnloadScene("CustomizeTopMenu");
        SceneManagerPro::LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive);
    } else if (d.menuName == "CustomizeMenu") {
        // lastMenuName still holds the argument of an earlier press here. If that was the plate
        // menu, this press only clears it and changes no scene, and the next one goes on to the
        // main menu.
        if (lastMenuName == "CustomizePlateMenu") {
            lastMenuName.clear();
            return;
        }
        if (ResourceManager* rm = GameManager::state().resourceManager.get())
            rm->StartCoroutine(OpenMainMenu());
    } else {
        OpenCustomizeMwnu();
    }
    RevertPreviews();
    lastMenuName = lastMenuNameValue;
}

// Starts both loads, gives them a frame and then removes the old scenes. This bar's own scene goes
// last, and no member is used after the wait.
engine::Routine CustomizeTopMenu::OpenMainMenu() {
    if (menuAnim) menuAnim->SetTrigger("deactive");
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->ForceBlockClick();
    SceneManagerPro::LoadSceneAsync("TopMenu_Buttons", engine::LoadSceneMode::Additive);
    SceneManagerPro::LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive);
    co_await engine::NextFrame{};
    SceneManagerPro::UnloadScene("CustomizeMenu");
    SceneManagerPro::UnloadScene("CustomizeTopMenu");
}

void CustomizeTopMenu::OpenCustomizeMwnu() {
    if (ResourceManager* rm = GameManager::state().resourceManager.get())
        rm->StartCoroutine(OpenCustomizeMenuRoutine());
}

// Closes the open screen and brings the category menu back with the default camera view.
engine::Routine CustomizeTopMenu::OpenCustomizeMenuRoutine() {
    // A category menu still standing (a screen opened in the same frame) goes first.
    while (SceneManagerPro::isSceneOpen("CustomizeMenu")) {
        SceneManagerPro::UnloadScene("CustomizeMenu");
        co_await engine::NextFrame{};
    }
    // Holds off clicks until the category menu's Start releases them.
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->ForceBlockClick();
    auto& d = SharedMenuData::state();
    // Read after the wait above, so it is the name current when the screen is closed.
    const std::string screen = d.menuName;
    // These two screens are left with the nearest zoom distance put back from tempMinDistance,
    // where the suspension button saved it.
    if (screen == "CustomizeIntriorMenu" || screen == "CustomizeSuspentionMenu")
        if (CameraRotate* orbit = T::Orbit()) orbit->minDistance = orbit->tempMinDistance;
    SceneManagerPro::UnloadScene(screen);
    if (CameraManager* cameras = T::Cameras())
        cameras->SetCameraPosition("CustomizeDefault", false);
    // Must be set before the category menu loads, since its camera routine reads the name to
    // choose the preset.
    d.previousMenuName = "CustomizeDefault";
    SceneManagerPro::LoadSceneAsync("CustomizeMenu", engine::LoadSceneMode::Additive);
    // The slider may have left the model at an unpaid height, so the record's height is applied
    // again, without storing it.
    if (screen == "CustomizeSuspentionMenu")
        if (Car* car = T::SelectedCar()) CarAssembly::ChangeCarHeight(*car, car->carHeight, false);
}
