/*
 * Runs the upgrade menu's scene around its items: it fills the car's header, opens the other
 * windows and leads back to the scene the player came from. Start registers the menu as the shared
 * instance and remembers its origin, which CloseRoutine uses to choose what to load. In between,
 * the items call in after a purchase to refresh the power, test for a fully upgraded car or open a
 * window.
 */
#include "game/garage/UpgradeMenu.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefabs.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CarGarageMenu.h"
#include "game/garage/GraffitiMenu.h"
#include "game/garage/Upgrade.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"
#include "game/ui/WindowManager.h"

namespace {
// Rounds to the nearest whole number, so 412.6 is shown as 413, where a plain cast would give 412.
std::string PowerText(const Car& car) {
    return std::to_string(static_cast<int>(std::lround(car.GetCarPower())));
}

void Queue(const std::string& name) {
    WindowManager* windows = GameManager::state().windowManager.get();
    // Has is asked before Get, so an unknown name ends in the warning below and no window is
    // queued.
    engine::GameObject* templ = engine::Prefabs::Has(name) ? engine::Prefabs::Get(name) : nullptr;
    if (windows == nullptr || templ == nullptr) {
        engine::Debug::LogWarning("upgrade menu: the window \"" + name + "\" cannot be queued");
        return;
    }
    windows->ShowWindow(templ);
}
}  // namespace

void UpgradeMenu::Start() {
    instance() = this;
    auto& d = SharedMenuData::state();
    if (d.previousMenuName == "CareerMenu") {
        // Kept in a member because previousMenuName is overwritten with "UpgradeMenu" when the
        // level-up or no-coins window opens, and closing still needs the origin.
        comeFromCareer = true;
        if (CarGarageMenu* garage = CarGarageMenu::instance().get())
            if (engine::GameObject* careers = garage->careers.get()) careers->SetActive(false);
    }
    SetMenuName("UpgradeMenu", false);
    if (CameraRotate* orbit = d.camRotate.get())
        orbit->cameraState = CameraRotate::CameraState::Locked;
    if (const Car* car = SharedMenuData::GetSelectedCar()) {
        if (companyLogo) {
            companyLogo->sprite = GraffitiMenu::CompanyLogo(car->GetCompanyName());
            // Without a logo for this maker the image is switched off, so no blank picture is
            // drawn.
            companyLogo->setEnabled(companyLogo->sprite != nullptr);
        }
        if (txtCarName) txtCarName->setText(car->GetCarName());
        if (txtPower) txtPower->setText(PowerText(*car));
    }
    if (upgradeMenuAnim) upgradeMenuAnim->SetTrigger("enable");
}

void UpgradeMenu::OnDestroy() {
    // Clears the shared reference only while it points here, so a menu that registered later keeps
    // its place.
    if (instance().get() == this) instance() = nullptr;
}

void UpgradeMenu::RefreshPower() {
    if (const Car* car = SharedMenuData::GetSelectedCar())
        if (txtPower) txtPower->setText(PowerText(*car));
}

void UpgradeMenu::CloseMenu() {
    if (closing_) return;
    closing_ = true;
    StartCoroutine(CloseRoutine());
}

engine::Routine UpgradeMenu::CloseRoutine() {
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->ForceBlockClick();
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    if (upgradeMenuAnim) upgradeMenuAnim->SetTrigger("disable");
    // Gives the "disable" animation 0.2 s before the scenes change.
    co_await engine::WaitForSeconds{0.2f};
    if (comeFromCareer) {
        SceneManagerPro::LoadSceneAsync("CareerMenu", engine::LoadSceneMode::Additive);
    } else {
        SceneManagerPro::LoadSceneAsync("TopMenu_Buttons", engine::LoadSceneMode::Additive);
        SceneManagerPro::LoadSceneAsync("MainMenu", engine::LoadSceneMode::Additive);
    }
    // This scene goes last, after its replacement has been requested, because this object and its
    // coroutine belong to it.
    SceneManagerPro::UnloadScene("UpgradeMenu");
}

// Returns at the first statistic that is unassigned or below its maximum, so the time is set only
// when all four are full. Levels 5, 5, 5 and 4 of 5 leave fullUpgradeTime as it was.
void UpgradeMenu::CheckCarForFullUpgrade() {
    for (const engine::Ref<Upgrade>* u :
         {&maxSpeedUpgrade, &accelarationUpgrade, &steeringUpgrade, &maxBrakeUpgrade})
        if (!*u || (*u)->upgradeLevel < (*u)->maxLevel) return;
    fullUpgradeTime = static_cast<float>(engine::Time::time());
}

void UpgradeMenu::ShowDelayUpgradeWindow() { Queue(delayUpgradeWindow); }

void UpgradeMenu::ShowLevelUpWindow() {
    Queue(levelUpWindow);
    SharedMenuData::state().previousMenuName = "UpgradeMenu";
}

// Creates the window directly and does not queue it as the other two do. With no such prefab
// nothing opens, yet previousMenuName is still set.
void UpgradeMenu::ShowNoCoinWindow(bool) {
    if (engine::Prefabs::Has(noCoinWindow)) engine::Prefabs::Instantiate(noCoinWindow);
    SharedMenuData::state().previousMenuName = "UpgradeMenu";
}
