/*
 * Runs the garage's main menu: browsing the car list, showing a price or an unlock panel for the
 * car on show, buying or unlocking it, and leaving by loading another screen's scenes and
 * unloading its own. SharedMenuData holds what the screens share: selectedCarIndex picks the car,
 * and menuName tells this menu from its free camera view. isMenuClosed refuses browsing and keeps
 * the bottom buttons away. The panel animations are coroutines whose handles are kept in members,
 * so a request can see whether one is still running.
 */
#include "game/garage/MainMenu.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoading.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/LockManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/GraffitiMenu.h"
#include "game/garage/TopMenu.h"
#include "game/garage/TopMenu_Buttons.h"
#include "game/garage/UpgradeMenuPanel.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"
#include "game/ui/ScreenShot.h"
#include "game/ui/WindowManager.h"
#include "game/world/CarAssembly.h"

namespace {

// Runs fn on the sound controller if there is one, so callers need no null check of their own.
template <class Fn>
void Sound(Fn fn) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) fn(*s);
}

void Block(float seconds) {
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StartBlockClick_WithTime(seconds);
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// A trigger for an animator that may be missing; the opposite trigger, still waiting, is dropped.
void Trigger(const engine::Ref<engine::Animator>& a, const char* trigger, const char* cancel = nullptr) {
    if (!a) return;
    if (cancel) a->ResetTrigger(cancel);
    a->SetTrigger(trigger);
}

// Whole numbers with group separators, as the balances are shown.
std::string N0(int value) {
    // The digits come from the magnitude and the sign is put back last, so the grouping never
    // counts the minus. For 1234567 the first comma goes in at 4 and the next at 1, giving
    // 1,234,567; for 123 the start is 0 and the loop does not run.
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

void SetLabel(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->setText(text);
}

void LoadAdditive(const std::string& scene) {
    if (engine::SceneCatalog::Has(scene)) SceneManagerPro::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    else engine::Debug::LogWarning("main menu: the screen \"" + scene + "\" is not in this build");
}

}  // namespace

void MainMenu::Start() { StartCoroutine(OpenMenu()); }

void MainMenu::OnDestroy() {
    // Cleared only while it still points here: if another menu has registered itself before this
    // one is destroyed, that one keeps its place.
    if (instance().get() == this) instance() = nullptr;
}

// Registers the menu and its name before the panels are built, because LateUpdate and CloseMenu
// decide by that name. The panels open with the orbit camera locked, and a click block still
// running is lifted after 0.3 seconds.
engine::Routine MainMenu::OpenMenu() {
    instance() = this;
    SetMenuName("MainMenu", true);
    SharedMenuData::state().menuName = "MainMenu";
    lockManager = GameManager::state().lockManager;
    CameraRotate* orbit = SharedMenuData::state().camRotate.get();
    if (orbit) orbit->SetMainMenuScript(this);
    SetCenterMenu();
    ShowPanels(true);
    StartShowMenu(false);
    if (orbit) orbit->cameraState = CameraRotate::CameraState::Locked;
    if (CameraManager* cameras = GameManager::state().cameraManager.get()) cameras->SetCameraPosition("MainMenu", false);
    co_await engine::WaitForSecondsRealtime{0.3f};
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StopBlockClick();
}

void MainMenu::Update() { BaseMenu::Update(); }

// The bottom buttons follow the car on show and the panels: they grow in for an owned car
// while the panels are up, and shrink away otherwise.
void MainMenu::LateUpdate() {
    // In the middle of a transition neither end state can be relied on, so the decision is left to
    // a later frame.
    if (!downMenuAnim || !downMenu || downMenuAnim->IsInTransition()) return;
    const bool hide = !ShownCarOwned() || isMenuClosed || SharedMenuData::state().menuName == "FreeCameraMenu";
    // up and down can both be false, when the panel is active but its animator is in neither named
    // state; then nothing is started. Grow or Shrink is called only when the settled state
    // disagrees with the wanted one, so a settled panel is not triggered again every frame.
    const bool up = downMenu->activeSelf() && downMenuAnim->IsCurrentState("Active");
    const bool down = !downMenu->activeSelf() || downMenuAnim->IsCurrentState("Deactive");
    if (hide) {
        if (up) Shrink();
    } else if (down) {
        Grow();
    }
}

// Turns a shrink around: the running GroupDown is stopped and GroupUp started in its place.
// Without an animator the panel is simply switched, following isMenuClosed.
void MainMenu::Grow() {
    if (!downMenuAnim) {
        Show(downMenu, !isMenuClosed);
        return;
    }
    if (groupDownRoutine.valid()) {
        StopCoroutine(groupDownRoutine);
        // The handle is emptied by hand because a stopped routine no longer reaches the line that
        // clears it, and GroupUp would otherwise find a handle to wait on.
        groupDownRoutine = {};
    }
    // An empty handle counts as done here, which lets the first call start. While a growth is
    // running, further calls do nothing.
    if (groupUpRoutine.isDone()) groupUpRoutine = StartCoroutine(GroupUp());
}

// The mirror of Grow: it stops a running growth, and a repeated call during a shrink is ignored.
void MainMenu::Shrink() {
    if (!downMenuAnim) {
        Show(downMenu, false);
        return;
    }
    if (groupUpRoutine.valid()) {
        StopCoroutine(groupUpRoutine);
        groupUpRoutine = {};
    }
    if (groupDownRoutine.isDone()) groupDownRoutine = StartCoroutine(GroupDown());
}

engine::Routine MainMenu::GroupUp() {
    if (!groupDownRoutine.isDone()) co_await groupDownRoutine;
    else co_await engine::NextFrame{};
    // Switched on before the trigger, since GroupDown leaves the panel inactive and the growth
    // would not be seen.
    Show(downMenu, true);
    if (engine::Animator* a = downMenuAnim.get()) {
        a->ResetTrigger("deactive");
        a->SetTrigger("active");
    }
    // The handle stays taken for this half second, so calls to Grow during the animation do not
    // start it over.
    co_await engine::WaitForSecondsRealtime{0.5f};
    groupUpRoutine = {};
}

engine::Routine MainMenu::GroupDown() {
    if (!groupUpRoutine.isDone()) co_await groupUpRoutine;
    if (engine::Animator* a = downMenuAnim.get()) {
        a->ResetTrigger("active");
        a->SetTrigger("deactive");
    }
    co_await engine::WaitForSecondsRealtime{0.5f};
    // Shrunk away: out of the way of the pointer too.
    Show(downMenu, false);
    groupDownRoutine = {};
}

// A request that comes while a show is running is dropped together with its argument, so
// hideFreeCamera has no effect then.
void MainMenu::StartShowMenu(bool hideFreeCamera) {
    if (showMenuRoutin.isDone()) showMenuRoutin = StartCoroutine(ShowMenu(hideFreeCamera));
}

// Dropped in the same way while a hide is running; the three flags of the first request stay in
// force.
void MainMenu::StartHideMenu(bool complete, bool keepCameraLockAfterHideMenu, bool showFreeCamera) {
    if (hideMenuRoutin.isDone())
        hideMenuRoutin = StartCoroutine(HideMenu(complete, keepCameraLockAfterHideMenu, showFreeCamera));
}

engine::Routine MainMenu::ShowMenu(bool hideFreeCamera) {
    // Set before the first wait, so Browse and LateUpdate treat the menu as open at once and not
    // only after the fades.
    isMenuClosed = false;
    // The fade and its 0.2 seconds are spent only if the free camera panel is really faded in;
    // with hideFreeCamera set, the panel is switched off afterwards in either case.
    if (hideFreeCamera && freeCameraAnim && freeCameraAnim->IsCurrentState("MainMenu_FreeCamera_FadeIn")) {
        Trigger(freeCameraAnim, "FadeOut", "FadeIn");
        co_await engine::WaitForSecondsRealtime{0.2f};
    }
    if (hideFreeCamera) Show(freeCameraMenu, false);
    // A hide still on its way could switch the top panels off again after the lines below switch
    // them on, so it is waited for first.
    if (!hideMenuRoutin.isDone()) co_await hideMenuRoutin;
    auto& d = SharedMenuData::state();
    if (GraffitiMenu* banner = d.graffitiMenu.get()) banner->gameObject()->SetActive(true);
    if (TopMenu* top = d.topMenu.get()) top->gameObject()->SetActive(true);
    if (TopMenu_Buttons* tabs = d.topMenu_Buttons.get()) tabs->gameObject()->SetActive(true);
    const int count = static_cast<int>(d.cars.size());
    // An arrow fades in only if there is a car on its side. With three cars, index 0 gets the next
    // arrow, index 1 both, and index 2 the previous one.
    if (d.selectedCarIndex > 0) Trigger(previousCarAnim, "FadeIn", "FadeOut");
    if (d.selectedCarIndex < count - 1) Trigger(nextCarAnim, "FadeIn", "FadeOut");
    if (ShownCarOwned()) Grow();
    Trigger(carStatAnim, "active", "diactive");
    Trigger(centerMenuAnim, "active", "deactive");
    if (CameraRotate* orbit = d.camRotate.get()) orbit->cameraState = CameraRotate::CameraState::Locked;
    SetMenu();
    co_await engine::WaitForSecondsRealtime{0.5f};
    showMenuRoutin = {};
}

// complete decides only about the TopMenu panel; the tab buttons go in either case. Unless
// keepCameraLockAfterHideMenu is set, the orbit camera is freed, and showFreeCamera brings in the
// free camera panel at the end.
engine::Routine MainMenu::HideMenu(bool complete, bool keepCameraLockAfterHideMenu, bool showFreeCamera) {
    // Raised before the wait for a running show, so browsing is refused from this moment.
    isMenuClosed = true;
    if (!showMenuRoutin.isDone()) co_await showMenuRoutin;
    auto& d = SharedMenuData::state();
    if (complete)
        if (TopMenu* top = d.topMenu.get()) top->gameObject()->SetActive(false);
    if (TopMenu_Buttons* tabs = d.topMenu_Buttons.get()) tabs->gameObject()->SetActive(false);
    Shrink();
    Trigger(centerMenuAnim, "deactive", "active");
    Trigger(carStatAnim, "diactive", "active");
    // An arrow already faded out gets no trigger, as it could stay waiting in the animator and
    // fire at the next fade in.
    for (const engine::Ref<engine::Animator>* arrow : {&previousCarAnim, &nextCarAnim})
        if (*arrow && !(*arrow)->IsCurrentState("btnChangeCarFadeOut")) Trigger(*arrow, "FadeOut", "FadeIn");
    if (!keepCameraLockAfterHideMenu)
        if (CameraRotate* orbit = d.camRotate.get()) orbit->cameraState = CameraRotate::CameraState::Free;
    co_await engine::WaitForSecondsRealtime{0.2f};
    if (showFreeCamera && freeCameraAnim && freeCameraAnim->IsCurrentState("MainMenu_FreeCamera_FadeOut")) {
        Trigger(freeCameraAnim, "FadeIn", "FadeOut");
        co_await engine::WaitForSecondsRealtime{0.2f};
    }
    hideMenuRoutin = {};
}

void MainMenu::SetMenu() {
    BaseMenu::SetMenu();
    if (TopMenu* top = SharedMenuData::state().topMenu.get()) top->SetMenu();
}

// An index outside the list, as with an empty one, counts as not owned. The buttons that leave the
// menu use this as their guard.
bool MainMenu::ShownCarOwned() const {
    const auto& d = SharedMenuData::state();
    const int i = d.selectedCarIndex;
    return i >= 0 && i < static_cast<int>(d.cars.size()) && d.cars[static_cast<std::size_t>(i)].owned;
}

void MainMenu::HidePricePanels() {
    Show(onlySilver, false);
    Show(onlyGold, false);
    Show(silver_GoldPanel, false);
}

void MainMenu::ShowPanels(bool shown) {
    // Must come before Grow, which without an animator reads this flag to decide whether the panel
    // is shown.
    isMenuClosed = !shown;
    Show(mainMenu, shown);
    if (shown && ShownCarOwned()) Grow();
    else Shrink();
    if (shown) {
        if (GraffitiMenu* banner = SharedMenuData::state().graffitiMenu.get()) banner->SetMenu();
        SetMenu();
    }
}

// Brings the middle of the screen in line with the car on show: an owned car has neither price nor
// unlock panel, a car open for sale has one price panel, and a locked one has the unlock panel.
// Both the panels and the unlock button are hidden before one is chosen, so nothing from the
// previous car stays up.
void MainMenu::SetCenterMenu() {
    auto& d = SharedMenuData::state();
    if (GraffitiMenu* banner = d.graffitiMenu.get()) banner->SetMenu();
    const int count = static_cast<int>(d.cars.size());
    const int index = d.selectedCarIndex;
    if (index >= 0 && index < count) {
        Car& car = d.cars[static_cast<std::size_t>(index)];
        if (UpgradeMenuPanel* stats = upgradeMenuPanel.get()) stats->SetUpgradeAmount(car, true);
        if (car.owned) {
            if (!isMenuClosed) Grow();
            HidePricePanels();
            Show(unlockButton, false);
        } else {
            Show(unlockButton, false);
            HidePricePanels();
            Shrink();
            if (!lockManager) lockManager = GameManager::state().lockManager;
            // Without a lock manager the level is 0, so a careerNumber of 0 or more is enough to
            // show the price.
            const int unlockLevel = lockManager ? lockManager->GetUnlockLevel(LockManager::LockType::car, car.name) : 0;
            // Either way in is enough: a car unlocked early shows its price even if careerNumber
            // is still below the level. With an unlock level of 6, careerNumber 6 passes and 5
            // does not.
            if (car.unlocked || StaticValues::careerNumber >= unlockLevel) {
                // 0 is a price in silver, 1 a price in gold, and any other value shows both
                // amounts together.
                switch (static_cast<int>(car.cost.costType)) {
                    case 0:
                        Show(onlySilver, true);
                        SetLabel(txtSilverBuyCost, "\u00D7" + N0(car.cost.silverCost));
                        break;
                    case 1:
                        Show(onlyGold, true);
                        SetLabel(txtGoldBuyCost, "\u00D7" + N0(car.cost.goldCost));
                        break;
                    default:
                        Show(silver_GoldPanel, true);
                        SetLabel(txtSG_silverBuyCost, "\u00D7" + N0(car.cost.silverCost));
                        SetLabel(txtSG_goldBuyCost, "\u00D7" + N0(car.cost.goldCost));
                        break;
                }
            } else {
                Show(unlockButton, true);
                const std::string text = lockManager ? lockManager->carLockText : std::string();
                std::string shownText = text;
                // Every X in the text becomes the level. The search goes on one place after the
                // replaced spot, which ends because the number put in holds no X: with level 12,
                // "X" becomes "12" and the next search starts at the 2.
                for (auto at = shownText.find('X'); at != std::string::npos; at = shownText.find('X', at + 1))
                    shownText.replace(at, 1, std::to_string(unlockLevel));
                if (unlockText) unlockText->SetPersianText(shownText);
                SetLabel(txtUnlockKeyNumber, "\u00D7" + std::to_string(car.GetUnlockKeyNumber()));
                SetLabel(txtCurrentKeyNumber, std::to_string(StaticValues::keyNumber));
            }
        }
    }
    // The browse arrows: none past either end of the list; the one at an end fades out once.
    if (index <= 0) {
        if (!previousCarAnim || !previousCarAnim->IsCurrentState("btnChangeCarFadeOut")) Trigger(previousCarAnim, "FadeOut", "FadeIn");
        Show(previousCarBtn, false);
    }
    // With a single car, index 0 is both ends of the list, so this and the check above take both
    // arrows away.
    if (index >= count - 1) {
        if (!nextCarAnim || !nextCarAnim->IsCurrentState("btnChangeCarFadeOut")) Trigger(nextCarAnim, "FadeOut", "FadeIn");
        Show(nextCarBtn, false);
    }
}

void MainMenu::NextBtn_Clicked() { Browse(1); }
void MainMenu::PreviousBtn_Clicked() { Browse(-1); }

// Moves one car along the list, replaces the model in the garage and refreshes the panels. The
// list does not wrap: with five cars, a step of 1 from index 4 gives 5 and is refused before
// anything changes.
void MainMenu::Browse(int step) {
    auto& d = SharedMenuData::state();
    const int count = static_cast<int>(d.cars.size());
    const int next = d.selectedCarIndex + step;
    if (isMenuClosed || next < 0 || next >= count) return;
    // The arrow back the way the player came shows again.
    Show(step > 0 ? previousCarBtn : nextCarBtn, true);
    Sound([](GameSoundController& s) { s.PlayCarBrowsing(); });
    // Moved before the panels are refreshed, because SetCenterMenu and ShownCarOwned read the car
    // from this index.
    d.selectedCarIndex = next;
    Trigger(step > 0 ? previousCarAnim : nextCarAnim, "FadeIn", "FadeOut");
    HidePricePanels();
    Show(unlockButton, false);
    if (engine::GameObject* old = d.selectedCar.get()) engine::Object::Destroy(old);
    // Cleared so that the check for a car to colour, after the build, cannot find the one just
    // destroyed.
    d.selectedCar = nullptr;
    Car& car = d.cars[static_cast<std::size_t>(next)];
    car.BuildCar(d.carCenter.get(), d.carsParent.get(), Car::CarQuality::high);
    // EquipCar refreshes the centre panels itself, so both branches do it once. A car not owned is
    // only shown and does not become the player's car.
    if (car.owned) EquipCar(car);
    else SetCenterMenu();
    if (engine::GameObject* shown = d.selectedCar.get()) {
        shown->SetActive(true);
        CarAssembly::RefreshColor(car, shown, false);
        CarAssembly::SetPlate(car, shown, false);
    }
}

void MainMenu::EquipCar(const Car& car) {
    SetCenterMenu();
    Sound([](GameSoundController& s) { s.PlayClick2(); });
    try {
        // The database comes first: if it throws, the error is logged and the shared selection by
        // id is not changed, though the browsed car stays on show.
        ExecDbQuery::EquipCar(car.id);
    } catch (const DbException& e) {
        engine::Debug::LogError(std::string("main menu: the car cannot be made the player's car: ") + e.what());
        return;
    }
    SharedMenuData::SetSelectedCar_ById(car.id);
}

void MainMenu::btnSilverBuyCar_Click() { BuyCar(static_cast<int>(PurchaseManager::BuyType::silverCoin)); }
void MainMenu::btnGoldBuyCar_Click() { BuyCar(static_cast<int>(PurchaseManager::BuyType::goldCoin)); }

// buyType is the number of a PurchaseManager::BuyType, as the two price buttons pass it. An index
// outside the list is ignored.
void MainMenu::BuyCar(int buyType) {
    auto& d = SharedMenuData::state();
    if (d.selectedCarIndex < 0 || d.selectedCarIndex >= static_cast<int>(d.cars.size())) return;
    Car& car = d.cars[static_cast<std::size_t>(d.selectedCarIndex)];
    if (car.BuyCar(buyType)) {
        isCarBought = true;
        // Ownership is recorded before the refresh below, since SetCenterMenu chooses between
        // price panels and bottom buttons by it.
        SharedMenuData::SetOwnedCar_ByIndex(d.selectedCarIndex);
        HidePricePanels();
        Sound([](GameSoundController& s) { s.PlayPurchaseCar(); });
        SetMenu();
        SetCenterMenu();
    } else {
        // Any refusal by Car::BuyCar ends in this window; the price panels stay up behind it.
        engine::Prefabs::Instantiate(noCoinWindow);
        d.previousMenuName = "MainMenu";
    }
}

void MainMenu::btnUnlockNow_Click() {
    auto& d = SharedMenuData::state();
    if (d.selectedCarIndex < 0 || d.selectedCarIndex >= static_cast<int>(d.cars.size())) return;
    Car& car = d.cars[static_cast<std::size_t>(d.selectedCarIndex)];
    Sound([](GameSoundController& s) { s.PlayClick1(); });
    // An unlock opens the car for sale and does not make it owned: after it SetCenterMenu shows
    // the price where the unlock panel was.
    if (PurchaseManager::UnlockCarNow(car)) {
        try {
            ExecDbQuery::ApplyUnlockCarNow(car.id);
        } catch (const DbException& e) {
            // A failed store is only logged; the flag is still set below, so the car shows as
            // unlocked for as long as this list is in memory.
            engine::Debug::LogError(std::string("main menu: the early unlock cannot be stored: ") + e.what());
        }
        car.unlocked = true;
        if (TopMenu* top = d.topMenu.get()) top->SetMenu();
        SetCenterMenu();
    } else {
        d.previousMenuName = "MainMenu";
        engine::Prefabs::Instantiate(noCoinWindow);
    }
}

// Switches between the menu and the free camera view, the direction given by isMenuClosed. From a
// closed menu it goes back only with isForce, so a plain call made while the view is up changes
// nothing. A car not owned cannot be viewed this way.
void MainMenu::ChangeMenuState(bool isForce) {
    if (!ShownCarOwned() || (isMenuClosed && !isForce)) return;
    auto& d = SharedMenuData::state();
    // Read before ShowPanels, which overwrites isMenuClosed.
    const bool entering = !isMenuClosed;
    // Written in both directions, so a caller that goes back to the menu has to set the name again
    // afterwards.
    d.menuName = "FreeCameraMenu";
    Sound([](GameSoundController& s) { s.PlayClick1(); });
    Show(changeCameraObject, false);
    Block(1.0f);
    CameraRotate* orbit = d.camRotate.get();
    CameraManager* cameras = GameManager::state().cameraManager.get();
    if (!entering) {
        ShowPanels(true);
        StartShowMenu(true);
        if (orbit) orbit->cameraState = CameraRotate::CameraState::Locked;
        if (cameras) cameras->SetCameraPosition("MainMenu", false);
        return;
    }
    ShowPanels(false);
    if (GraffitiMenu* banner = d.graffitiMenu.get()) banner->gameObject()->SetActive(false);
    if (TopMenu* top = d.topMenu.get()) top->gameObject()->SetActive(false);
    if (TopMenu_Buttons* tabs = d.topMenu_Buttons.get()) tabs->gameObject()->SetActive(false);
    Show(freeCameraMenu, true);
    Trigger(freeCameraAnim, "FadeIn", "FadeOut");
    if (orbit) orbit->cameraState = CameraRotate::CameraState::Free;
    if (cameras) {
        // Only direct children of the car are looked at, and if several carry the tag the last one
        // counts. With no such child the camera position is asked for by name alone.
        engine::GameObject* body = nullptr;
        if (engine::GameObject* car = d.selectedCar.get())
            for (engine::Transform* child : car->transform().children())
                if (child->gameObject()->tag == "CarBody") body = child->gameObject();
        if (body) cameras->SetCameraPosition("CustomizeMenu", body->transform().position(), false);
        else cameras->SetCameraPosition("CustomizeMenu", false);
    }
}

// The way back from the free camera view. The panels that ChangeMenuState switched off are put on
// at once here, ahead of ShowMenu, which may first wait for a fade.
void MainMenu::ChangeMenuToShowMenu() {
    Sound([](GameSoundController& s) { s.PlayClick1(); });
    Show(mainMenu, true);
    auto& d = SharedMenuData::state();
    if (GraffitiMenu* banner = d.graffitiMenu.get()) banner->gameObject()->SetActive(true);
    if (TopMenu* top = d.topMenu.get()) top->gameObject()->SetActive(true);
    if (TopMenu_Buttons* tabs = d.topMenu_Buttons.get()) tabs->gameObject()->SetActive(true);
    ChangeMenuState(true);
    // Has to follow ChangeMenuState, which leaves FreeCameraMenu in the name; with that left in
    // place LateUpdate would keep the bottom buttons shrunk and CloseMenu would come here again.
    d.menuName = "MainMenu";
    Show(changeCameraObject, true);
}

void MainMenu::btnCaptureScreen_Click() { StartCoroutine(CaptureScreenHandler()); }

// Swaps the free camera controls for the logo while the picture is taken and puts them back after.
// captureScreenCompleted is false for that whole span.
engine::Routine MainMenu::CaptureScreenHandler() {
    captureScreenCompleted = false;
    Show(freeCameraMenu, false);
    Show(freeCameraLogo, true);
    co_await engine::WaitForSeconds{0.1f};
    // The picture is taken at the end of this frame: the logo in it, the controls not.
    if (ScreenShot* shot = screenShot.get()) shot->ShareGarage();
    else engine::Debug::LogWarning("main menu: no screenshot service in this scene; nothing shared");
    // Keeps the logo up past the end of the frame in which the picture is taken; taken down at
    // once, it would be missing from it.
    co_await engine::WaitForSeconds{0.1f};
    captureScreenCompleted = true;
    Show(freeCameraLogo, false);
    Show(freeCameraMenu, true);
}

// Acts by the menu on screen: the main menu asks whether to close the game, the free camera view
// goes back to the menu, and under any other name nothing happens.
void MainMenu::CloseMenu() {
    if (SharedMenuData::state().menuName == "MainMenu") {
        if (WindowManager* w = GameManager::state().windowManager.get())
            if (engine::Prefabs::Has(closeGameWindow)) w->ShowWindow(engine::Prefabs::Instantiate(closeGameWindow));
    } else if (SharedMenuData::state().menuName == "FreeCameraMenu") {
        ChangeMenuToShowMenu();
    }
}

void MainMenu::btnStart_Click() {
    if (!ShownCarOwned()) return;
    Block(0.3f);
    StartCoroutine(StartHandler());
}

engine::Routine MainMenu::StartHandler() {
    co_await engine::WaitForSecondsRealtime{0.05f};
    // Two quick clicks can each start this routine; the first to get here raises the flag and the
    // other ends without loading anything.
    if (startingRace) co_return;
    startingRace = true;
    Sound([](GameSoundController& s) { s.PlayClick1(); });
    // Keeps the top panel and the camera lock and leaves the free camera panel out. The 0.25
    // seconds after it cover the 0.2 seconds HideMenu needs when it has no running show to wait
    // for.
    StartHideMenu(false, true, false);
    co_await engine::WaitForSecondsRealtime{0.25f};
    // Weather and light are shared statics, so they are put back to a normal day before the game
    // mode is chosen.
    StaticValues::weather = SceneLoading::Weather::normal;
    StaticValues::light = SceneLoading::Light::day;
    SharedMenuData::state().previousMenuName = "MainMenu";
    SceneManagerPro::LoadSceneAsync("BackgroundMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::LoadSceneAsync("SelectGameModeMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("TopMenu_Buttons");
    SceneManagerPro::UnloadScene("MainMenu");
}

// Goes to another screen, with an optional second scene beside it. It does nothing for a car not
// owned.
void MainMenu::Leave(const char* scene, const char* second) {
    if (!ShownCarOwned()) return;
    Block(0.3f);
    Sound([](GameSoundController& s) { s.PlayClick1(); });
    // Checked before anything is unloaded, so a screen that is not there leaves the player in the
    // main menu. A missing second scene is only logged and does not stop the change.
    if (!engine::SceneCatalog::Has(scene)) {
        engine::Debug::LogWarning(std::string("main menu: the screen \"") + scene + "\" is not in this build");
        return;
    }
    LoadAdditive(scene);
    if (second) LoadAdditive(second);
    SceneManagerPro::UnloadScene("MainMenu");
    SceneManagerPro::UnloadScene("TopMenu_Buttons");
}

void MainMenu::btnUpgradeMenu_Click() { Leave("UpgradeMenu"); }
void MainMenu::btnCustomizeMenu_Click() { Leave("CustomizeMenu", "CustomizeTopMenu"); }

void MainMenu::btnClub_Click() {
    Block(0.2f);
    Sound([](GameSoundController& s) { s.PlayClick1(); });
    // Asked before ownership, so a player of level 4 gets the window whichever car is on show;
    // level 5 goes on to the checks below.
    if (StaticValues::level <= 4) {
        if (engine::Prefabs::Has(levelIsLowWindow)) engine::Prefabs::Instantiate(levelIsLowWindow);
        return;
    }
    if (isMenuClosed || !ShownCarOwned()) return;
    if (!engine::SceneCatalog::Has("ClubMenu")) {
        engine::Debug::LogWarning("main menu: the club hub is not in this build");
        return;
    }
    SceneManagerPro::UnloadScene("TopMenu_Buttons");
    SceneManagerPro::LoadSceneAsync("ClubMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("MainMenu");
}

void MainMenu::btnAccelaration_Click() {
    // Single replaces the loaded scenes, where the other buttons add a scene and unload the menu's
    // own.
    engine::SceneManager::LoadScene("AccelerationScene", engine::LoadSceneMode::Single);
}
