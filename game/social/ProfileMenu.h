#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"

class GeneralProfileMenu;

// The player's own profile (scene "ProfileMenu"): the general page with the avatar, the name and
// the player code, and the detail page with the lifetime totals and records of every kind of
// driving. Opened and closed from the garage tab bar.
class ProfileMenu : public BaseMenu {
    ENGINE_COMPONENT(ProfileMenu)
public:
    static engine::Ref<ProfileMenu>& instance() { return GameContext::Current().Instance<ProfileMenu>(); }

    engine::Ref<engine::Animator> menuAnim;
    engine::Ref<engine::GameObject> editProfileWindow;
    engine::Ref<GeneralProfileMenu> gProfile;
    // The detail page's statistic texts, by the names of `Statistics`.
    std::vector<std::pair<std::string, engine::Ref<engine::Text>>> statisticTexts;

    void Awake() override;
    void Start() override;
    void SetMenu() override;
    void btnEditProfile_Click();
    void CloseMenu() override;
    void btnBack_Click();
    void CloseWindow();

    // The statistics the detail page shows, in order: a name and the value as shown.
    static std::vector<std::pair<std::string, std::string>> Statistics();
    // Hours, minutes and seconds, two digits each ("00:00:00"); the hours count on past a day.
    static std::string TimeText(float seconds);
    // A distance or a speed: two decimals and its unit.
    static std::string F2(float value, const std::string& unit);

    // Presses the garage tab bar's profile tab, which closes the menu; set by the scene when the
    // tab bar is there.
    std::function<void()> pressProfileTab;

private:
    engine::Routine CloseRoutine();
};
