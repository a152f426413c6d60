/*
 * Turns a category button into a scene change: the chosen screen is loaded on top, this menu's
 * scene is unloaded, and for some categories the camera is moved as well. Camera moves that must
 * last longer than the menu are static routines run on the resource manager, which get what they
 * need as arguments. The names left in SharedMenuData link the steps: menuName tells the back bar
 * which screen is open, and previousMenuName tells this menu how the player arrived.
 */
#include "game/garage/CustomizeMenu.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CustomizeTools.h"
#include "game/ui/BlockClickManager.h"

using T = CustomizeTools;

namespace {
// The camera moves outlive the category menu: they run on the resource manager.
void RunOnResources(engine::Routine routine) {
    if (ResourceManager* rm = GameManager::state().resourceManager.get())
        rm->StartCoroutine(std::move(routine));
}
}  // namespace

// Takes the car body's position as the point handed to the camera moves, also used when a button's
// arrow has no position of its own. With no object tagged CarBody, centerPosition keeps the value
// it had.
void CustomizeMenu::Awake() {
    if (engine::GameObject* body = engine::GameObject::FindWithTag("CarBody"))
        centerPosition = body->transform().position();
}

void CustomizeMenu::Start() {
    SharedMenuData::state().menuName = "CustomizeMenu";
    // Lifts the click block that the back bar's routine forces on before it loads this scene.
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StopBlockClick();
    StartCoroutine(CameraRoutine());
}

// Picks the camera preset by how the player arrived. The back bar writes CustomizeDefault into
// previousMenuName just before it loads this scene, so a return from a category uses that preset
// and other arrivals use CustomizeMenu.
engine::Routine CustomizeMenu::CameraRoutine() {
    if (CameraManager* cameras = T::Cameras()) {
        if (SharedMenuData::state().previousMenuName == "CustomizeDefault")
            cameras->SetCameraPosition("CustomizeDefault", centerPosition, false);
        else
            cameras->SetCameraPosition("CustomizeMenu", centerPosition, false);
    }
    co_await engine::WaitForSeconds{1};
    if (CameraRotate* orbit = T::Orbit()) orbit->maxZoomDampening = 5;
    // Replaces CustomizeDefault once it has served, so a later arrival takes that branch only if
    // the name is written again.
    SharedMenuData::state().previousMenuName = "CustomizeTopMenu";
}

// The shared path for categories that need no camera work here. Clicks are blocked for 0.3 seconds
// so that a quick second tap does not open another screen during the change.
void CustomizeMenu::Open(const std::string& scene) {
    T::Block(0.3f);
    T::Click1();
    SceneManagerPro::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("CustomizeMenu");
}

void CustomizeMenu::btnCustomizeRim_Click(CustomizeArrowPosCurrection&) {
    Open("CustomizeRimMenu");
}
void CustomizeMenu::btnCustomizeSpoiler_Click(CustomizeArrowPosCurrection&) {
    Open("CustomizeSpoilerMenu");
}
void CustomizeMenu::btnCustomizeColor_Click(CustomizeArrowPosCurrection&) {
    Open("CustomizeColorMenu");
}

void CustomizeMenu::btnCustomizeDecal_Click(CustomizeArrowPosCurrection&) {
    T::Block(0.3f);
    T::Click1();
    // Unloads whichever scene menuName holds, which is this menu as long as nothing has written
    // the name since Start.
    SceneManagerPro::UnloadScene(SharedMenuData::state().menuName);
    SceneManagerPro::LoadSceneAsync("CustomizeDecalMenu", engine::LoadSceneMode::Additive);
}

void CustomizeMenu::btnCustomizeWindow_Click(CustomizeArrowPosCurrection&) {
    T::Block(0.3f);
    T::Click1();
    SceneManagerPro::LoadSceneAsync("CustomizeWindowMenu", engine::LoadSceneMode::Additive);
    RunOnResources(WindowRoutine(centerPosition));
    SceneManagerPro::UnloadScene("CustomizeMenu");
}

// Takes the centre by value because the menu is unloaded while this waits. The damping limit is
// 4.5 for the turn and goes to 5 after a second; the orbit is looked up again then, since it may
// have gone in the meantime.
engine::Routine CustomizeMenu::WindowRoutine(engine::Vector3 center) {
    if (CameraRotate* orbit = T::Orbit()) {
        orbit->zoomDampening = 2.5f;
        orbit->maxZoomDampening = 4.5f;
    }
    if (CameraManager* cameras = T::Cameras())
        cameras->SetCameraPosition("CustomizeWindow", center, true);
    co_await engine::WaitForSeconds{1};
    if (CameraRotate* orbit = T::Orbit()) orbit->maxZoomDampening = 5;
}

void CustomizeMenu::btnCustomizeSuspention_Click(CustomizeArrowPosCurrection&) {
    T::Block(0.3f);
    T::Click1();
    Car* car = T::SelectedCar();
    // A class S car gets the blocking window instead: the suspension screen is not loaded and this
    // menu stays open.
    if (car && car->carClass == "S") {
        T::Instantiate(suspensionBlockedWindow);
        return;
    }
    // Saves the nearest zoom distance for the back bar, which copies it back when the suspension
    // screen is left. This has to come before SuspensionRoutine starts, or the routine's 3 would
    // be saved in its place.
    if (CameraRotate* orbit = T::Orbit()) orbit->tempMinDistance = orbit->minDistance;
    SceneManagerPro::LoadSceneAsync("CustomizeSuspentionMenu", engine::LoadSceneMode::Additive);
    RunOnResources(SuspensionRoutine());
    SceneManagerPro::UnloadScene("CustomizeMenu");
}

// Changes the orbit for a close view of the car's height. The damping limit goes to 5 after a
// second, but minDistance stays at 3 for as long as the screen is open.
engine::Routine CustomizeMenu::SuspensionRoutine() {
    if (CameraRotate* orbit = T::Orbit()) {
        orbit->maxZoomDampening = 1.5f;
        orbit->minDistance = 3;
    }
    if (CameraManager* cameras = T::Cameras())
        cameras->SetCameraPosition("CustomizeSuspenstion", true);
    co_await engine::WaitForSeconds{1};
    if (CameraRotate* orbit = T::Orbit()) orbit->maxZoomDampening = 5;
}

void CustomizeMenu::ChangePlateBtn_Clicked(CustomizeArrowPosCurrection& arrow) {
    T::Block(0.3f);
    T::Click1();
    if (CameraRotate* orbit = T::Orbit()) orbit->minDistance = 1;
    // Names the plate screen at once, because the back bar reads menuName to decide which scene to
    // unload.
    SharedMenuData::state().menuName = "CustomizePlateMenu";
    if (CameraManager* cameras = T::Cameras()) {
        engine::Vector3 at = arrow.positionTrans ? arrow.positionTrans->position() : centerPosition;
        // Aims slightly below the anchor: one at height 0.60 gives a point at 0.45.
        at.y -= 0.15f;
        cameras->SetCameraPosition("CustomizePlate", at, true);
    }
    SceneManagerPro::LoadSceneAsync("CustomizePlateMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("CustomizeMenu");
}

void CustomizeMenu::btnIntrior_Click(CustomizeArrowPosCurrection& arrow) {
    T::Click1();
    // The point is worked out here and passed by value, so the routine needs neither the arrow nor
    // this menu once it runs.
    const engine::Vector3 window =
        arrow.positionTrans ? arrow.positionTrans->position() : centerPosition;
    RunOnResources(IntriorRoutine(menuParent, window));
}

// Moves the camera into the car before the category scene is closed. If no object is tagged
// CameraPosition, it ends right after the short click block, with the menu still open and visible.
engine::Routine CustomizeMenu::IntriorRoutine(engine::Ref<engine::GameObject> menuParent,
                                              engine::Vector3 windowPoint) {
    T::Block(0.2f);
    engine::GameObject* point = engine::GameObject::FindWithTag("CameraPosition");
    if (!point) co_return;
    engine::Transform* inside = point->transform().Find("IntriorCameraPosition");
    const engine::Vector3 lookAt = inside ? inside->position() : point->transform().position();
    // Only hidden for now, so the buttons are out of view during the move; the scene itself is
    // unloaded at the end.
    if (menuParent) menuParent->SetActive(false);
    SharedMenuData::state().menuName = "CustomizeIntriorMenu";
    CameraManager* cameras = T::Cameras();
    if (cameras) {
        engine::Coroutine move = cameras->StartCoroutine(
            cameras->SetIntriorCameraPosition("CustomizeIntrior", windowPoint, lookAt));
        while (!move.isDone()) co_await engine::NextFrame{};
    } else {
        // With no camera manager there is no move to wait for, so the interior scene is loaded
        // directly.
        SceneManagerPro::LoadSceneAsync("CustomizeIntriorMenu", engine::LoadSceneMode::Additive);
    }
    SceneManagerPro::UnloadScene("CustomizeMenu");
}

void CustomizeMenu::btnCustomizeBodyKit_Click() {
    // Checked before anything is closed, so a build without the body kit scene logs a warning and
    // keeps the menu usable.
    if (!engine::SceneCatalog::Has("CustomizeBodyKitMenu")) {
        engine::Debug::LogWarning("customisation: the body kit screen is not in this build");
        return;
    }
    SceneManagerPro::UnloadScene(SharedMenuData::state().menuName);
    SceneManagerPro::LoadScene("CustomizeBodyKitMenu", engine::LoadSceneMode::Additive);
}
