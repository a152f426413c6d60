#include "game/ui/BaseMenu.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/InterfaceFixture.h"

namespace {
struct ClosingMenu : BaseMenu {
    ENGINE_COMPONENT(ClosingMenu)
    int closed = 0;
    void CloseMenu() override { ++closed; }
};
}  // namespace

class BaseMenuTest : public InterfaceFixture {};

TEST_F(BaseMenuTest, TheBackKeyClosesOnlyTheTopMenuAndOnlyWhenClicksAreFree) {
    auto* main = engine::GameObject::Create("MainMenu")->AddComponent<ClosingMenu>();
    auto* settings = engine::GameObject::Create("SettingMenu")->AddComponent<ClosingMenu>();
    auto* top = engine::GameObject::Create("TopMenu")->AddComponent<BaseMenu>();  // empty close
    main->SetMenuName("MainMenu", true);
    settings->SetMenuName("SettingMenu", false);
    Step();
    PressBack();
    EXPECT_EQ(settings->closed, 1);
    EXPECT_EQ(main->closed, 0);
    Step();
    EXPECT_EQ(settings->closed, 1);  // only the frame the key went down

    blocker->ForceBlockClick();
    PressBack();
    EXPECT_EQ(settings->closed, 1);
    blocker->StopBlockClick();
    tutorial = true;
    PressBack();
    EXPECT_EQ(settings->closed, 1);
    tutorial = false;

    // Over a menu that keeps the empty close, the back key does nothing at all.
    top->SetMenuName("FinishGameMenu", false);
    PressBack();
    EXPECT_EQ(settings->closed, 1);
    EXPECT_EQ(main->closed, 0);
    SharedMenuData::state().topMenuName = "mainmenu";  // exact, with case
    PressBack();
    EXPECT_EQ(main->closed, 0);
}

TEST_F(BaseMenuTest, AClickBlockLastsItsRealTimeAtAnyTimeScale) {
    engine::Time::timeScale = 1e-6;
    blocker->StartBlockClick_WithTime(0.2f);
    EXPECT_TRUE(blocker->isBlocking());  // on when the call returns
    Advance(0.15);
    EXPECT_TRUE(blocker->isBlocking());
    Advance(0.07);
    EXPECT_FALSE(blocker->isBlocking());

    // The latest timed call decides; a plain one leaves earlier timers running.
    blocker->StartBlockClick_WithTime(0.2f);
    Advance(0.1);
    blocker->StartBlockClick_WithTime(0.2f);
    Advance(0.15);
    EXPECT_TRUE(blocker->isBlocking());
    Advance(0.07);
    EXPECT_FALSE(blocker->isBlocking());

    blocker->StartBlockClick_WithTime(1.0f);
    Advance(0.1);
    blocker->StartBlockClick();
    Advance(0.28);
    EXPECT_TRUE(blocker->isBlocking());
    Advance(0.04);
    EXPECT_FALSE(blocker->isBlocking());  // 0.3 s after the second call
    engine::Time::timeScale = 1;
}
