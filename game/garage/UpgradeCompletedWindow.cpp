/*
 * Runs one pop-up from creation to removal. Awake drops a copy that has nothing to show; Start
 * takes one entry off the shared list, looks up its upgrade and car, and fills the texts. Closing
 * goes through CloseWindow, which starts a coroutine that plays the closing animation and then
 * destroys the object.
 */
#include "game/garage/UpgradeCompletedWindow.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/Upgrade.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

std::string UpgradeCompletedWindow::StatWord(int type) {
    switch (type) {
        case 0:
            return "سرعت";
        case 1:
            return "شتاب";
        case 2:
            return "فرمان";
        case 3:
            return "ترمز";
        default:
            return "";
    }
}

void UpgradeCompletedWindow::Awake() {
    ResourceManager* rm = GameManager::state().resourceManager.get();
    if (rm == nullptr || rm->completedUpgrades.empty())
        engine::Object::DestroyImmediate(gameObject());
}

void UpgradeCompletedWindow::Start() {
    SetMenuName("UpgradeCompleteMenu", false);
    ResourceManager* rm = GameManager::state().resourceManager.get();
    // Tested again because the list is shared and may have been emptied since Awake; back() and
    // pop_back() need at least one entry.
    if (rm == nullptr || rm->completedUpgrades.empty()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    upgradeDelay = rm->completedUpgrades.back();
    rm->completedUpgrades.pop_back();
    Upgrade u;
    u.type = static_cast<Upgrade::UpgradeType>(-1);
    const bool loaded = u.LoadUpgradeById(upgradeDelay.upId);
    // An upgrade that cannot be loaded gives an empty word, and the loop below then simply removes
    // each X.
    const std::string word = loaded ? StatWord(static_cast<int>(u.type)) : "";
    if (loaded && txtCarName) {
        try {
            Car car(u.carId);
            car.LoadCar(false);
            txtCarName->setText(car.GetCarName());
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("finished upgrade: its car cannot be read: ") +
                                    e.what());
        }
    }
    if (description) {
        std::string text = description->persianText;
        // The search resumes behind the inserted word, so an X within the word itself could not
        // keep the loop going forever.
        for (auto at = text.find('X'); at != std::string::npos;
             at = text.find('X', at + word.size()))
            text.replace(at, 1, word);
        description->SetPersianText(text);
    }
}

void UpgradeCompletedWindow::CloseWindow() {
    // Further calls during the closing animation end here, so only one CloseRoutine runs per
    // window.
    if (closing_) return;
    closing_ = true;
    if (BlockClickManager* b = GameManager::state().blockClickManager.get())
        b->StartBlockClick_WithTime(0.2f);
    StartCoroutine(CloseRoutine());
}

engine::Routine UpgradeCompletedWindow::CloseRoutine() {
    SharedMenuData::state().topMenuName = "MainMenu";
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    if (panelAnim) panelAnim->SetTrigger("deactive");
    // Leaves the "deactive" animation a quarter of a second to play before its object goes.
    co_await engine::WaitForSeconds{0.25f};
    engine::Object::Destroy(gameObject());
}
