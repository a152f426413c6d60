#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

class MissionBase;
class MissionManager;

// The mission menu: the live pack's three missions with their progress and skip prices, the
// pack number and the score multiplier; the boxes slide out and in when the pack moves on.
class MissionMenu : public BaseMenu {
    ENGINE_COMPONENT(MissionMenu)
public:
    struct MissionBoxItem {
        engine::Ref<engine::Animator> itemAnim;
        engine::Ref<PersianText> txtMissionNumber;
        engine::Ref<engine::Image> missionIcon;
        engine::Ref<engine::Image> imgProgressValue;
        engine::Ref<PersianText> txtDescription, txtRemainDescription;
        engine::Ref<engine::GameObject> missionCompleted, missionRun;
        engine::Ref<PersianText> txtSkipAmount;
        engine::Ref<engine::GameObject> goldCoinImgSkipIcon, silverCoinImgSkipIcon;
    };

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> missionAnim, slideMissionAnim;
    engine::Ref<PersianText> txtHeader, txtFooter;
    float maxBarWidth = 360, minBarWidth = 20, barHeight = 18;
    std::array<MissionBoxItem, 3> items;
    // The icon colours by mission type (the icons are drawn as plates of a colour).
    std::vector<engine::Color> missionIcons;
    bool isPauseMenu = false;
    engine::Ref<MissionManager> missionManager;
    std::vector<engine::Ref<MissionBase>> missionBases;
    int skipNo = -1;
    int missionPackNumber = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void CloseMenu() override { btnBack_Click(); }

    void CloseWindow(bool isInPlayMode);
    void btnBack_Click();
    void btnSkipMission_Click(int skipNo);
    void SetSkipIndex_Click(int index) { skipNo = index; }
    void ShowPanel();
    void SlideNewMission();
    void SetMissionsData();

    // The done figure of a mission as the box shows it: cut to two decimals.
    static float DoneValue(float needed, float remain, bool completed);

    // What the menu asks of the garage and the wallet screens, later layers: whether the
    // garage's tab bar is there and its mission tab toggled; the balances bar refreshed; the
    // no-coins window opened. Until they connect them: no tab bar, nothing refreshed, no window.
    struct Port {
        std::function<bool()> tabBarPresent;
        std::function<void()> toggleMissionTab;
        std::function<void()> refreshBalances;
        std::function<void()> openNoCoinWindow;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

private:
    engine::Routine CloseMissionBox(bool isInPlayMode);
    engine::Routine SlideOut();
    void SetBar(MissionBoxItem& box, float done, float needed);
};
