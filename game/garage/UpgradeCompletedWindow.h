#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/UpgradeDelay.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// The pop-up that announces a finished timed upgrade: which statistic of which car. Each copy
// shown takes the newest finished upgrade off the resource manager's list; a copy that finds
// the list empty ends itself unseen.
class UpgradeCompletedWindow : public BaseMenu {
    ENGINE_COMPONENT(UpgradeCompletedWindow)
public:
    UpgradeDelay upgradeDelay;
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::Text> txtCarName;
    // Its scene text holds "X" where the statistic's name goes.
    engine::Ref<PersianText> description;

    void Awake() override;
    void Start() override;
    void CloseWindow();
    void CloseMenu() override { CloseWindow(); }

    // The statistic's name by upgrade type ("سرعت", "شتاب", "فرمان", "ترمز"; empty otherwise).
    static std::string StatWord(int type);

private:
    engine::Routine CloseRoutine();
    bool closing_ = false;
};
