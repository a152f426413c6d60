/*
 * Runs the additive scene that shows another member's cars on the garage turntable. Open records
 * why the scene is wanted and loads it; StartHandler then parses the cars, builds the first and
 * shows the menu, or goes straight to the free camera for a 3D view. Browse swaps the shown car,
 * and MenuChanger switches between menu and free camera. The show and hide coroutines wait for
 * each other through their stored handles, with isMenuClosed telling which one began last.
 * CloseMenuHandler brings back the hub and the player's own car before unloading the scene.
 */
#include "game/social/ClubMemberCarMenu.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextSplit.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/MenuServices.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CarGarageMenu.h"
#include "game/garage/GraffitiMenu.h"
#include "game/garage/TopMenu.h"
#include "game/garage/UpgradeMenuPanel.h"
#include "game/social/ChatImageItem.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMenu.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"
#include "game/ui/ScreenShot.h"
#include "game/world/CarAssembly.h"

namespace {

// A member cannot own more cars than the game has; a longer list is cut here.
constexpr std::size_t kMaxCars = 100;

// Takes the sound as a member function pointer, so callers need no test of their own for a missing
// sound controller.
void Sound(void (GameSoundController::*play)()) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) (s->*play)();
}

// The showroom's camera object (with its orbit), switched as the hub switches it.
void GarageCamera(bool on) {
    CarGarageMenu* garage = CarGarageMenu::instance().get();
    if (garage != nullptr && garage->camera) garage->camera->SetActive(on);
}

void ClubCamera(bool on) {
    if (ClubMenu* hub = ClubMenu::instance().get())
        if (hub->clubCamera) hub->clubCamera->SetActive(on);
}

CameraRotate* GarageOrbit() {
    CarGarageMenu* garage = CarGarageMenu::instance().get();
    return garage != nullptr ? garage->cameraRotate.get() : nullptr;
}

void Trigger(const engine::Ref<engine::Animator>& anim, const char* trigger) { MenuServices::Trigger(anim, trigger); }

// False for a missing animator too, so a caller that tests !InState still goes on to its trigger.
bool InState(const engine::Ref<engine::Animator>& anim, const char* state) {
    return anim && anim->IsCurrentState(state);
}

// The free-camera panel takes presses only while it is in.
void Raycasts(const engine::Ref<engine::GameObject>& panel, bool on) {
    if (!panel) return;
    if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = on;
}

void ShowTopBar(bool shown) {
    if (TopMenu* top = SharedMenuData::state().topMenu.get()) top->gameObject()->SetActive(shown);
}

}  // namespace

// Splits the reply at the arrow character and keeps the cars that read. An empty result means
// there is nothing to show, and StartHandler opens the cannot-connect panel for it.
std::vector<Car> ClubMemberCarMenu::LoadClubMemberCars(const std::string& carsDetail) {
    std::vector<Car> read;
    if (carsDetail.empty()) return read;
    std::vector<std::string> pieces = engine::SplitText(carsDetail, "\u2194");
    if (pieces.size() > kMaxCars) {
        engine::Debug::LogWarning("member cars: " + std::to_string(pieces.size()) + " cars sent, the first " +
                                  std::to_string(kMaxCars) + " are read");
        // Cut before parsing, so pieces that fail to read also count towards the 100.
        pieces.resize(kMaxCars);
    }
    for (const std::string& piece : pieces) {
        Car car;
        if (car.LoadClubMemberCar(piece)) read.push_back(std::move(car));
    }
    if (read.empty()) return read;
    // The stable sort keeps cars of equal order as they were sent: orders 2, 1, 1 become the
    // second, third and first car.
    std::stable_sort(read.begin(), read.end(), [](const Car& a, const Car& b) { return a.order < b.order; });
    // StartHandler begins at index 0, so the selected mark belongs to the front car after sorting.
    read.front().selected = true;
    return read;
}

// The player's own car is hidden to clear the turntable. The open state is stored before the load
// starts, because StartHandler and HideMenu read it once the scene runs.
void ClubMemberCarMenu::Open(OpenState how) {
    if (engine::GameObject* own = SharedMenuData::state().selectedCar.get()) own->SetActive(false);
    GarageCamera(true);
    state().openState = how;
    if (how == OpenState::ComeFor3DCarView) state().comeFor3DView = true;
    SceneManagerPro::LoadSceneAsync(kSceneName, engine::LoadSceneMode::Additive);
}

void ClubMemberCarMenu::Start() { StartCoroutine(StartHandler()); }

engine::Routine ClubMemberCarMenu::StartHandler() {
    instance() = this;
    ClubCamera(false);
    auto& shared = SharedMenuData::state();
    shared.menuName = kSceneName;
    SetMenuName(kSceneName, false);

    // The free-camera panel starts without raycasts, so it cannot catch presses meant for the
    // menu; HideMenu turns them on when the panel comes in.
    Raycasts(freeCameraMenu, false);
    cars = LoadClubMemberCars(ClubData::state().userCarsDetail);
    if (engine::GameObject* own = shared.selectedCar.get()) own->SetActive(false);
    // Leaving here matters: BuildShownCar indexes `cars` without a check. The panel's OK button
    // goes through CloseMenu, which also copes with no car being shown.
    if (cars.empty()) {
        MenuServices::SetActive(cannotConnectPanel, true);
        co_return;
    }
    selectedCarIndex = 0;
    BuildShownCar();

    cameraManager = GameManager::state().cameraManager;
    camRotate = cameraManager ? cameraManager->cameraRotate : engine::Ref<CameraRotate>();
    if (camRotate) camRotate->isClubMemberCarMenu = true;
    SetCenterMenu();
    // Started before the 3D view's HideMenu below, which waits on this handle before it fades
    // anything out.
    showMenuRoutin = StartCoroutine(ShowMenu(false));

    if (Is3DView()) {
        if (camRotate) camRotate->idleSmooth = 0;
        MenuServices::SetActive(btnShareObject, false);
        MenuServices::SetActive(changeCameraObject, false);
        LookAtCarBody();
        // Locked only for the moment: HideMenu is told not to keep the lock and sets the camera
        // free once ShowMenu is done.
        if (camRotate) camRotate->cameraState = CameraRotate::CameraState::Locked;
        hideMenuRoutin = StartCoroutine(HideMenu(false, false, true, true));
        if (camRotate) camRotate->touchEnabled = true;
    } else if (cameraManager) {
        cameraManager->SetCameraPosition("MainMenu", false);
    }
    co_await engine::WaitForSeconds{0.3};
    if (BlockClickManager* blocker = GameManager::state().blockClickManager.get()) blocker->StopBlockClick();
}

// Puts the car at selectedCarIndex on the turntable and makes it selectedCar. The index must lie
// within `cars`, and the caller must have destroyed the car shown before. Without a carCenter the
// car is placed at the origin, unrotated.
void ClubMemberCarMenu::BuildShownCar() {
    auto& shared = SharedMenuData::state();
    Car& car = cars[static_cast<std::size_t>(selectedCarIndex)];
    engine::Transform* center = shared.carCenter.get();
    engine::GameObject* shown = CarAssembly::InstanciateGarageCar(
        car, center ? center->position() : engine::Vector3::zero(),
        center ? center->rotation() : engine::Quaternion::identity(), Car::CarQuality::high);
    if (shared.carsParent) shown->transform().SetParent(&shared.carsParent->transform(), true);
    shown->SetActive(true);
    selectedCar = shown;
    ChatImageItem::state().chatCars.push_back(shown);
    CarAssembly::SetPlate(car, shown, false);
    // Another player's car wears the colours of its own record, interior included.
    CarAssembly::RefreshClubCarColor(car, shown);
    FillStatistics(car);
}

void ClubMemberCarMenu::FillStatistics(const Car& car) {
    MenuServices::SetText(txtCarName, car.GetCarName());
    if (carStatPanel) carStatPanel->SetClubMemberCarUpgradeAmount(car);
}

// Moves the camera's look-at object to the first child tagged "CarBody", inactive children
// included. With no such child or no car, it goes to the origin.
void ClubMemberCarMenu::LookAtCarBody() {
    if (!cameraManager || !cameraManager->lookAtObject) return;
    engine::Vector3 at = engine::Vector3::zero();
    if (selectedCar)
        for (engine::Transform* t : selectedCar->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->CompareTag("CarBody")) {
                at = t->position();
                break;
            }
    cameraManager->lookAtObject->transform().setPosition(at);
}

void ClubMemberCarMenu::HideArrow(const engine::Ref<engine::GameObject>& arrow,
                                  const engine::Ref<engine::Animator>& anim) {
    // An arrow already faded out is left alone, so the trigger is not set a second time.
    if (InState(anim, kArrowOut)) return;
    Trigger(anim, "FadeOut");
    MenuServices::SetActive(arrow, false);
}

// Sends the current car to the graffiti menu and hides the arrow at either end of the list. With a
// single car both tests hold and both arrows go.
void ClubMemberCarMenu::SetCenterMenu() {
    if (cars.empty()) return;
    if (GraffitiMenu* banner = SharedMenuData::state().graffitiMenu.get())
        banner->SetMenu(cars[static_cast<std::size_t>(selectedCarIndex)]);
    if (selectedCarIndex == 0) HideArrow(previousCarBtn, previousCarAnim);
    if (selectedCarIndex == static_cast<int>(cars.size()) - 1) HideArrow(nextCarBtn, nextCarAnim);
}

void ClubMemberCarMenu::NextBtn_Clicked() { Browse(1); }
void ClubMemberCarMenu::PreviousBtn_Clicked() { Browse(-1); }

// Moves one car on (1) or back (-1), and does nothing while the menu is hidden, while closing or
// past either end. With three cars, going from index 0 to 1 brings in the previous arrow; going on
// to 2 lets SetCenterMenu hide the next arrow.
void ClubMemberCarMenu::Browse(int step) {
    const int next = selectedCarIndex + step;
    if (isMenuClosed || closing_ || next < 0 || next >= static_cast<int>(cars.size())) return;
    const engine::Ref<engine::GameObject>& opposite = step > 0 ? previousCarBtn : nextCarBtn;
    // A step always leaves a car on the side it came from, so that arrow must show. It is made
    // active before its trigger, since HideArrow may have switched the object off.
    MenuServices::SetActive(opposite, true);
    Trigger(step > 0 ? previousCarAnim : nextCarAnim, "FadeIn");
    Sound(&GameSoundController::PlayCarBrowsing);
    selectedCarIndex = next;
    // Destroyed at once, so that the old and the new car never stand on the turntable together.
    if (selectedCar) engine::Object::DestroyImmediate(selectedCar.get());
    BuildShownCar();
    SetCenterMenu();
}

// Acts as a back button with two levels. From the free camera it returns to the car menu; from the
// car menu, or anywhere in the 3D view, it closes the scene.
void ClubMemberCarMenu::CloseMenu() {
    if (closing_) return;
    Sound(&GameSoundController::PlayClick1);
    const std::string& menu = SharedMenuData::state().menuName;
    if (Is3DView() || menu == kSceneName) {
        if (Is3DView()) {
            if (CameraRotate* orbit = GarageOrbit()) orbit->cameraState = CameraRotate::CameraState::Locked;
        } else if (CameraManager* cameras = GameManager::state().cameraManager.get()) {
            cameras->SetCameraPosition("MainMenu", false);
        }
        // Set before the coroutine starts, so a second press cannot begin another close, and
        // Browse stops as well.
        closing_ = true;
        StartCoroutine(CloseMenuHandler());
    } else if (menu == "FreeCameraMenu") {
        ChangeMenuToShowMenu();
    }
}

void ClubMemberCarMenu::btnCannotConnect_OK_Click() { CloseMenu(); }

// The hub and its camera come back before the garage camera goes off. Only the path outside the 3D
// view rebuilds the player's own car; the 3D view leaves that car as it is.
engine::Routine ClubMemberCarMenu::CloseMenuHandler() {
    ClubCamera(true);
    if (ClubMenu* hub = ClubMenu::instance().get()) {
        hub->gameObject()->SetActive(true);
        hub->SetActive(true);
    }
    ShowTopBar(true);
    if (selectedCar) engine::Object::DestroyImmediate(selectedCar.get());
    auto& shared = SharedMenuData::state();
    if (Is3DView()) {
        // Cleared inside the branch, after Is3DView has been asked.
        state().comeFor3DView = false;
        GarageCamera(false);
    } else {
        GarageCamera(false);
        // The player's own car goes back on the turntable, hidden under the hub.
        if (engine::GameObject* own = shared.selectedCar.get()) engine::Object::DestroyImmediate(own);
        // Emptied before the index is checked, so with no valid selected car the shared state
        // holds null and not the destroyed object.
        shared.selectedCar = nullptr;
        const int i = shared.selectedCarIndex;
        if (i >= 0 && i < static_cast<int>(shared.cars.size())) {
            Car& car = shared.cars[static_cast<std::size_t>(i)];
            engine::Transform* center = shared.carCenter.get();
            engine::GameObject* own = CarAssembly::InstanciateGarageCar(
                car, center ? center->position() : engine::Vector3::zero(),
                center ? center->rotation() : engine::Quaternion::identity(), Car::CarQuality::high);
            if (shared.carsParent) own->transform().SetParent(&shared.carsParent->transform(), true);
            SharedMenuData::SetSelectedCar(own);
            own->SetActive(false);
            CarAssembly::RefreshColor(car, own, false);
            CarAssembly::SetPlate(car, own, false);
        }
    }
    SceneManagerPro::UnloadScene(kSceneName);
    co_return;
}

// ---- the free camera ----------------------------------------------------------------------------

void ClubMemberCarMenu::ChangeMenuState(bool force) {
    const bool panelShown = !isMenuClosed;
    if (panelShown) SharedMenuData::state().menuName = "FreeCameraMenu";
    if (!panelShown && !force) return;
    Sound(&GameSoundController::PlayClick1);
    MenuServices::SetActive(changeCameraObject, false);
    MenuServices::BlockClicks(1.0f);
    // The handle of the last change is passed in before it is overwritten, so changes form a queue
    // and each waits for the one before.
    changeMenuHandler = StartCoroutine(MenuChanger(changeMenuHandler));
}

void ClubMemberCarMenu::ChangeMenuToShowMenu() {
    Sound(&GameSoundController::PlayClick1);
    SharedMenuData::state().menuName = kSceneName;
    MenuServices::SetActive(mainMenu, true);
    ChangeMenuState(true);
    // Must follow ChangeMenuState, which switches this button off.
    MenuServices::SetActive(changeCameraObject, true);
}

engine::Routine ClubMemberCarMenu::MenuChanger(engine::Coroutine previous) {
    if (!previous.isDone()) co_await engine::WaitUntil{[previous] { return previous.isDone(); }};
    // Read only after the wait, so the direction follows the state the previous change left. A
    // closed menu is shown again with the camera locked; an open one is hidden and the camera set
    // free.
    if (isMenuClosed) {
        if (!hideMenuRoutin.isDone()) co_await engine::WaitUntil{[this] { return hideMenuRoutin.isDone(); }};
        // A show still running is not started twice.
        if (showMenuRoutin.isDone()) showMenuRoutin = StartCoroutine(ShowMenu(true));
        if (camRotate) {
            camRotate->touchEnabled = false;
            camRotate->cameraState = CameraRotate::CameraState::Locked;
        }
        if (cameraManager) cameraManager->SetCameraPosition("MainMenu", false);
    } else {
        if (!showMenuRoutin.isDone()) co_await engine::WaitUntil{[this] { return showMenuRoutin.isDone(); }};
        if (hideMenuRoutin.isDone()) hideMenuRoutin = StartCoroutine(HideMenu(false, false, true, false));
        if (camRotate) {
            camRotate->touchEnabled = true;
            camRotate->cameraState = CameraRotate::CameraState::Free;
        }
        if (cameraManager) {
            cameraManager->SetCameraPosition("CustomizeMenu", false);
            LookAtCarBody();
        }
    }
}

engine::Routine ClubMemberCarMenu::ShowMenu(bool hideFreeCamera) {
    // Set before the first wait, so that other methods see the new state while the animations are
    // still running.
    isMenuClosed = false;
    // The free-camera panel loses its raycasts before it fades, so it takes no presses on its way
    // out.
    if (hideFreeCamera && InState(freeCameraAnim, kFreeCameraIn)) {
        Raycasts(freeCameraMenu, false);
        Trigger(freeCameraAnim, "FadeOut");
        co_await engine::WaitForSeconds{0.2};
    }
    if (!hideMenuRoutin.isDone()) co_await engine::WaitUntil{[this] { return hideMenuRoutin.isDone(); }};
    // Each arrow fades in only if there is a car on its side: at index 0 of three, just the next
    // arrow does.
    if (selectedCarIndex > 0) Trigger(previousCarAnim, "FadeIn");
    if (selectedCarIndex < static_cast<int>(cars.size()) - 1) Trigger(nextCarAnim, "FadeIn");
    Trigger(carStatAnim, "active");
    if (camRotate) camRotate->cameraState = CameraRotate::CameraState::Locked;
    SetMenu();
    co_await engine::WaitForSeconds{0.5};
}

engine::Routine ClubMemberCarMenu::HideMenu(bool, bool keepCameraLockAfterHideMenu, bool showFreeCamera,
                                            bool immidiate) {
    // An immediate hide plays the animators at 100 times their speed. The speed is written on
    // every call, so a later normal hide puts it back to 1.
    const float speed = immidiate ? 100.0f : 1.0f;
    for (auto* anim : {&carStatAnim, &previousCarAnim, &nextCarAnim})
        if (*anim) (*anim)->speed = speed;
    isMenuClosed = true;
    // Fading out before the show has finished would set opposing triggers on the same animators.
    if (!showMenuRoutin.isDone()) co_await engine::WaitUntil{[this] { return showMenuRoutin.isDone(); }};
    Trigger(carStatAnim, "diactive");
    // The share button belongs only to a visit made to take a chat picture.
    MenuServices::SetActive(btnShareObject, state().openState == OpenState::ComeForTakeChatImage);
    if (!InState(previousCarAnim, kArrowOut)) Trigger(previousCarAnim, "FadeOut");
    if (!InState(nextCarAnim, kArrowOut)) Trigger(nextCarAnim, "FadeOut");
    if (!keepCameraLockAfterHideMenu && camRotate) camRotate->cameraState = CameraRotate::CameraState::Free;
    co_await engine::WaitForSeconds{0.2};
    // The panel fades in only from its out state, so a panel already in gets no second trigger.
    if (showFreeCamera && InState(freeCameraAnim, kFreeCameraOut)) {
        Raycasts(freeCameraMenu, true);
        Trigger(freeCameraAnim, "FadeIn");
        co_await engine::WaitForSeconds{0.2};
    }
}

// ---- the screenshot and the message's pose ------------------------------------------------------

void ClubMemberCarMenu::btnCaptureScreen_Click() {
    if (!captureScreenCompleted) return;
    Sound(&GameSoundController::PlayClick1);
    StartCoroutine(CaptureScreenHandler());
}

// Swaps the free-camera panel for the logo, so that the picture shows the logo and no controls.
// The first wait gives the screen time to change before ShareGarage, the second keeps it so for a
// moment after. The flag stays false throughout, and presses in between are ignored.
engine::Routine ClubMemberCarMenu::CaptureScreenHandler() {
    MenuServices::SetActive(freeCameraMenu, false);
    MenuServices::SetActive(freeCameraLogo, true);
    captureScreenCompleted = false;
    co_await engine::WaitForSeconds{0.1};
    if (screenShot) screenShot->ShareGarage();
    co_await engine::WaitForSeconds{0.1};
    captureScreenCompleted = true;
    MenuServices::SetActive(freeCameraLogo, false);
    MenuServices::SetActive(freeCameraMenu, true);
}

void ClubMemberCarMenu::SetCameraRote(float x, float y, float z) { StartCoroutine(SetCameraRoteHandler(x, y, z)); }

// Puts the garage orbit into a given pose: x and y are its angles, and z is the distance, not a
// third angle.
engine::Routine ClubMemberCarMenu::SetCameraRoteHandler(float x, float y, float z) {
    if (CameraRotate* orbit = GarageOrbit()) orbit->cameraState = CameraRotate::CameraState::Free;
    // The camera is set free one frame before the pose is written.
    co_await engine::NextFrame{};
    // The orbit is looked up again, since it may be gone after the wait.
    if (CameraRotate* orbit = GarageOrbit()) {
        orbit->x = orbit->xDeg = x;
        orbit->y = orbit->yDeg = y;
        // Current and desired distance get the same value, leaving no difference between them.
        orbit->distance = orbit->currentDistance = orbit->desiredDistance = z;
    }
    co_await engine::WaitForSeconds{0.55};
}
