#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

class Car;
class LockManager;
class UpgradeMenuPanel;

// The garage's main menu (scene "MainMenu"): the car on show with its price or unlock panel,
// browsing through the whole car list, buying with silver or gold, unlocking early with keys,
// and the buttons towards a race, the upgrades, the customisation and the clubs.
class MainMenu : public BaseMenu {
    ENGINE_COMPONENT(MainMenu)
public:
    enum class BuyType { silver = 0, gold = 1, silver_gold = 2 };

    static engine::Ref<MainMenu>& instance() { return GameContext::Current().Instance<MainMenu>(); }

    bool isMenuClosed = false;
    bool isCarBought = false;
    bool captureScreenCompleted = false;
    bool startingRace = false;

    engine::Ref<LockManager> lockManager;
    engine::Ref<engine::GameObject> previousCarBtn, nextCarBtn;
    engine::Ref<engine::GameObject> onlySilver, onlyGold, silver_GoldPanel, unlockButton;
    engine::Ref<engine::Text> txtSilverBuyCost, txtGoldBuyCost, txtSG_silverBuyCost, txtSG_goldBuyCost;
    engine::Ref<PersianText> unlockText;
    engine::Ref<engine::Text> txtUnlockKeyNumber, txtCurrentKeyNumber;
    // The bottom buttons (start, upgrade, customise, club): shown for an owned car only.
    engine::Ref<engine::GameObject> downMenu;
    engine::Ref<engine::GameObject> mainMenu;
    // The free camera: the control that enters it and its own small menu.
    engine::Ref<engine::GameObject> changeCameraObject, freeCameraMenu;
    // The statistics panel of the car on show.
    engine::Ref<UpgradeMenuPanel> upgradeMenuPanel;
    // Window templates (prefab names).
    std::string noCoinWindow = "NoCoinsWindow";
    std::string levelIsLowWindow = "LevelIsLowWindow";
    std::string closeGameWindow = "ExitGame";

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void SetMenu() override;
    void CloseMenu() override;

    void SetCenterMenu();
    void NextBtn_Clicked();
    void PreviousBtn_Clicked();
    void btnSilverBuyCar_Click();
    void btnGoldBuyCar_Click();
    void btnUnlockNow_Click();
    void EquipCar(const Car& car);

    void ChangeMenuState(bool isForce);
    void ChangeMenuToShowMenu();

    void btnStart_Click();
    void btnUpgradeMenu_Click();
    void btnCustomizeMenu_Click();
    void btnClub_Click();
    void btnAccelaration_Click();

private:
    engine::Routine OpenMenu();
    engine::Routine StartHandler();
    void Browse(int step);
    void BuyCar(int buyType);
    void HidePricePanels();
    void ShowPanels(bool shown);
    bool ShownCarOwned() const;
    // Opens a full-screen garage screen in place of the main menu and its tab bar.
    void Leave(const char* scene, const char* second = nullptr);
};
