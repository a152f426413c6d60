// The garage's tab bar opens the profile and the leaderboards, and each menu's back button
// closes it again through its tab, so the tab and the menu never disagree.
#include <gtest/gtest.h>

#include "game/core/SharedMenuData.h"
#include "game/garage/TopMenu_Buttons.h"
#include "tests/support/GarageFixture.h"

namespace {

class SocialTabsTest : public GarageFixture {};

struct TabCase {
    const char* tab;
    const char* scene;
    bool TopMenu_Buttons::*open;
};

TEST_F(SocialTabsTest, ATabOpensItsMenuAndTheMenusBackButtonClosesIt) {
    OpenGarage();
    TopMenu_Buttons* tabs = SharedMenuData::state().topMenu_Buttons.get();
    ASSERT_TRUE(tabs);
    const TabCase cases[] = {
        {"btnProfile", "ProfileMenu", &TopMenu_Buttons::isProfileMenuOpen},
        {"btnLeaderBoard", "LeaderBoardMenu", &TopMenu_Buttons::isLeaderBoardMenuOpen},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.scene);
        Advance(0.5);
        Click(std::string("TopMenu_Buttons/Tabs/") + c.tab);
        EXPECT_TRUE(tabs->*c.open);
        ASSERT_TRUE(WaitFor([&] { return SceneOpen(c.scene); }, 1));
        Advance(0.5);
        Click(std::string(c.scene) + "/Panel/btnBack");
        EXPECT_FALSE(tabs->*c.open) << "the back button releases the tab";
        EXPECT_TRUE(WaitFor([&] { return !SceneOpen(c.scene); }, 1)) << "the menu is closed";
    }
}

}  // namespace
