#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"

class Upgrade;
class UpgradeMenuPanel;

// The upgrade menu (scene "UpgradeMenu"): the selected car with one item per statistic, its
// maker, name and power; opened from the main menu or the career map and closed back there.
class UpgradeMenu : public BaseMenu {
    ENGINE_COMPONENT(UpgradeMenu)
public:
    static engine::Ref<UpgradeMenu>& instance() {
        return GameContext::Current().Instance<UpgradeMenu>();
    }

    // Window templates (prefab names).
    std::string noCoinWindow = "NoCoinsWindow";
    std::string levelUpWindow = "LevelUpWindow";
    std::string delayUpgradeWindow = "DelayUpgradeWindow";
    engine::Ref<engine::Animator> upgradeMenuAnim;
    engine::Ref<engine::Image> companyLogo;
    engine::Ref<engine::Text> txtCarName;
    engine::Ref<engine::Text> txtPower;
    engine::Ref<Upgrade> maxSpeedUpgrade;
    engine::Ref<Upgrade> accelarationUpgrade;
    engine::Ref<Upgrade> steeringUpgrade;
    engine::Ref<Upgrade> maxBrakeUpgrade;
    engine::Ref<UpgradeMenuPanel> upgradePanel;
    // Above 0 once the car was found fully upgraded here (the time it was); the car-upgrade
    // mission takes the notice.
    float fullUpgradeTime = -1;
    bool comeFromCareer = false;

    void Start() override;
    void OnDestroy() override;
    void CloseMenu() override;
    void btnBack_Click() { CloseMenu(); }
    void btnClick() { RefreshPower(); }
    void CheckCarForFullUpgrade();
    void ShowDelayUpgradeWindow();
    void ShowLevelUpWindow();
    void ShowNoCoinWindow(bool isPopUpOpen);
    // txtPower from the selected car.
    void RefreshPower();

private:
    engine::Routine CloseRoutine();
    bool closing_ = false;
};
