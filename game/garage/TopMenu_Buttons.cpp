/*
 * Runs the tab bar, where each tab opens its own menu scene and a second press closes it. A click
 * passes through Click, which limits the rate, to Handle, which weighs the tab's open flag against
 * its animator state. Opening a tab first closes the others through DeselectAllTopPanel, which
 * calls back into Click. The flags and animators are reached through the table in Info, so the
 * logic is written once for all tabs.
 */
#include "game/garage/TopMenu_Buttons.h"

#include "engine/anim/AnimatorController.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"
#include "game/ui/SettingMenu.h"

void TopMenu_Buttons::Awake() { SharedMenuData::state().topMenu_Buttons = this; }

void TopMenu_Buttons::OnDestroy() {
    // A bar that registered later must not be removed by the old one's destruction.
    if (SharedMenuData::state().topMenu_Buttons.get() == this) SharedMenuData::state().topMenu_Buttons = nullptr;
}

void TopMenu_Buttons::ShowMenu() const {
    if (topMenuAnim) topMenuAnim->SetTrigger("active");
}

void TopMenu_Buttons::HideMenu() const {
    if (topMenuAnim) topMenuAnim->SetTrigger("deactive");
}

void TopMenu_Buttons::UseTabController(engine::Animator& animator) {
    // Built on the first call and then shared by every animator passed in.
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto made = engine::AnimatorController::Create("TopMenuTab");
        // One trigger serves both directions: it enlarges a normal tab by 8 percent and returns a
        // pressed one to its normal size.
        made->State("Normal")
            .Scale(0, {1, 1, 1})
            .State("Pressed")
            .Scale(0, {1.08f, 1.08f, 1})
            .Transition("Normal", "Pressed")
            .OnTrigger("Pressed")
            .Transition("Pressed", "Normal")
            .OnTrigger("Pressed");
        return made;
    }();
    animator.controller = c;
    // Unscaled time keeps the tabs moving while the game's time scale is lowered.
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
}

const TopMenu_Buttons::TabInfo& TopMenu_Buttons::Info(Tab tab) {
    // The tab's enum value is the index, so the rows must stay in the order of the Tab
    // enumerators. The member pointers let Handle work on whichever tab it is given.
    static const TabInfo tabs[] = {
        {"Mission", "MissionMenu", &TopMenu_Buttons::missionAnim, &TopMenu_Buttons::isMissionMenuOpen},
        {"Setting", "SettingMenu", &TopMenu_Buttons::settingAnim, &TopMenu_Buttons::isSettingMenuOpen},
        {"Profile", "ProfileMenu", &TopMenu_Buttons::profileAnim, &TopMenu_Buttons::isProfileMenuOpen},
        {"LeaderBoard", "LeaderBoardMenu", &TopMenu_Buttons::leaderBoardAnim,
         &TopMenu_Buttons::isLeaderBoardMenuOpen},
    };
    return tabs[static_cast<int>(tab)];
}

void TopMenu_Buttons::btnMission_Click(bool forceCheck) { Click(Tab::mission, forceCheck); }
void TopMenu_Buttons::btnSetting_Click(bool forceCheck) { Click(Tab::setting, forceCheck); }
void TopMenu_Buttons::btnProfile_Click(bool forceCheck) { Click(Tab::profile, forceCheck); }
void TopMenu_Buttons::btnLeaderBoard_Click(bool forceCheck) { Click(Tab::leaderBoard, forceCheck); }

void TopMenu_Buttons::Click(Tab tab, bool forceCheck) {
    // Forced calls skip the time limit and leave previousClickTime alone. DeselectAllTopPanel
    // needs this, because the click that led to it has only just been recorded and a limited call
    // would be dropped.
    if (forceCheck) {
        Handle(tab);
        return;
    }
    const float now = static_cast<float>(engine::Time::time());
    if (now - previousClickTime <= 0.3f) return;
    previousClickTime = now;
    Handle(tab);
}

// The animator's states stand for the tab; a tab without one counts as released.
bool TopMenu_Buttons::Pressed(const engine::Animator* a) { return a && a->IsCurrentState("Pressed"); }
bool TopMenu_Buttons::Released(const engine::Animator* a) { return !a || a->IsCurrentState("Normal"); }

void TopMenu_Buttons::CloseOpenMenus(Tab tab) {
    switch (tab) {
        case Tab::setting:
            if (SettingMenu* menu = engine::GameObject::FindObjectOfType<SettingMenu>()) menu->CloseWindow(false);
            break;
        case Tab::mission:
            // The menus behind this port are closed by whoever bound it; an unbound port closes
            // nothing.
            if (port().closeMissionMenus) port().closeMissionMenus();
            break;
        case Tab::profile:
            if (port().closeProfileMenus) port().closeProfileMenus();
            break;
        case Tab::leaderBoard:
            if (port().closeLeaderBoardMenus) port().closeLeaderBoardMenus();
            break;
    }
}

void TopMenu_Buttons::Handle(Tab tab) {
    const TabInfo& info = Info(tab);
    engine::Animator* anim = (this->*info.anim).get();
    // A reference, so the assignments below change the tab's own flag.
    bool& open = this->*info.open;
    // The state before this press decides what the press does.
    const bool wasPressed = Pressed(anim), wasReleased = Released(anim);
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StartBlockClick();
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    if (anim) anim->SetTrigger("Pressed");
    if (open) {
        // An open tab closes only if its animator had settled in Pressed; a press in the middle of
        // a transition closes nothing.
        if (!wasPressed) return;
        // The empty name matches no tab, so this resets the look of every pressed tab without
        // closing further menus.
        DeselectAllTopPanel("");
        CloseOpenMenus(tab);
        open = false;
        return;
    }
    if (!wasReleased) return;
    // Must come before loading, so that the previous tab's menu is closed first. With Mission open
    // and Profile pressed, this closes the mission menus and clears their flag, and then
    // ProfileMenu loads.
    DeselectAllTopPanel(info.item);
    if (!engine::SceneCatalog::Has(info.scene)) {
        engine::Debug::LogWarning(std::string("tab bar: the menu \"") + info.scene + "\" is not in this build");
    } else {
        SceneManagerPro::LoadSceneAsync(info.scene, engine::LoadSceneMode::Additive);
    }
    // Set even when the scene is absent, so that the next press takes the closing path and
    // releases the tab.
    open = true;
}

// Releases the pressed tabs other than currentItem. With a name given, their menus are closed too;
// with an empty one only the animators are triggered.
void TopMenu_Buttons::DeselectAllTopPanel(const std::string& currentItem) {
    for (Tab tab : {Tab::setting, Tab::profile, Tab::mission, Tab::leaderBoard}) {
        const TabInfo& info = Info(tab);
        if (currentItem == info.item) continue;
        engine::Animator* anim = (this->*info.anim).get();
        if (!Pressed(anim)) continue;
        // Click leads to Handle, which calls this method again with an empty name. That inner call
        // never reaches Click, so the recursion ends there.
        if (!currentItem.empty()) Click(tab, true);
        // Looked up again because Click may have run menu-closing code since the first lookup.
        if (engine::Animator* again = (this->*info.anim).get()) again->SetTrigger("Pressed");
    }
}
