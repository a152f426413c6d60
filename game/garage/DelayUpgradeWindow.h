#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// The pop-up shown when a bought level starts its wait: the minutes to wait and the gold
// price of finishing now, with the finish-now and video buttons of the item it talks about.
class DelayUpgradeWindow : public BaseMenu {
    ENGINE_COMPONENT(DelayUpgradeWindow)
public:
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<PersianText> timeToUpTXT;
    engine::Ref<engine::Text> cost;
    float lastCheckTime = -1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void UpgradeNow();
    void ShorterTime();
    void CloseWindow() { CloseMenu(); }
    void CloseMenu() override;

    // "N  دقیقه صبر کن": the whole minutes left.
    static std::string WaitText(double secondsLeft);

private:
    engine::Routine CloseRoutine();
    void RefreshCost();
    bool closing_ = false;
};
