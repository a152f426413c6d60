#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

// The tab bar over the garage (scene "TopMenu_Buttons"): four toggle tabs (missions, settings,
// profile, leaderboards). A tab opens its menu scene over the garage and a second press closes
// it; opening one releases the others. The tabs share one 0.3 s debounce.
class TopMenu_Buttons : public engine::Behaviour {
    ENGINE_COMPONENT(TopMenu_Buttons)
public:
    engine::Ref<engine::Animator> topMenuAnim;
    engine::Ref<engine::Animator> leaderBoardAnim;
    engine::Ref<engine::Animator> missionAnim;
    engine::Ref<engine::Animator> profileAnim;
    engine::Ref<engine::Animator> settingAnim;
    engine::Ref<engine::GameObject> missionBox;

    float previousClickTime = 0;
    bool isMissionMenuOpen = false;
    bool isSettingMenuOpen = false;
    bool isProfileMenuOpen = false;
    bool isLeaderBoardMenuOpen = false;

    void Awake() override;
    void OnDestroy() override;
    void ShowMenu() const;
    void HideMenu() const;

    void btnMission_Click(bool forceCheck);
    void btnSetting_Click(bool forceCheck);
    void btnProfile_Click(bool forceCheck);
    void btnLeaderBoard_Click(bool forceCheck);
    void DeselectAllTopPanel(const std::string& currentItem);

    // The tabs' look: "Normal" and "Pressed", the trigger "Pressed" toggling between them.
    static void UseTabController(engine::Animator& animator);

    // The close operations of the tab menus built by later layers (missions, profile,
    // leaderboards); empty, the tab only forgets its menu.
    struct Port {
        std::function<void()> closeMissionMenus, closeProfileMenus, closeLeaderBoardMenus;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

private:
    enum class Tab { mission, setting, profile, leaderBoard };
    struct TabInfo {
        const char* item;
        const char* scene;
        engine::Ref<engine::Animator> TopMenu_Buttons::*anim;
        bool TopMenu_Buttons::*open;
    };
    static const TabInfo& Info(Tab tab);
    void Click(Tab tab, bool forceCheck);
    void Handle(Tab tab);
    static bool Pressed(const engine::Animator* a);
    static bool Released(const engine::Animator* a);
    static void CloseOpenMenus(Tab tab);
};
