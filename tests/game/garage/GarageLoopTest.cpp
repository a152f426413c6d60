// The whole loop with the mouse, headless: the garage's main menu, the mode and map menus,
// a scripted race, the finish board and back to the garage's main menu, with the race's coins
// in the wallet and its statistics stored.
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StaticValues.h"
#include "game/garage/MainMenu.h"
#include "game/garage/SelectGameMode.h"
#include "game/race/PlayerScore.h"
#include "tests/support/GarageFixture.h"

namespace {

using Mode = StaticValues::GameMode;

class GarageLoopTest : public GarageFixture {};

TEST_F(GarageLoopTest, AFreshSaveReachesOnlyTheCareerFromTheModeMenu) {
    StaticValues::careerNumber = 0;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    Advance(0.5);
    Click("MainMenu/Panels/DownMenu/btnStart");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("SelectGameModeMenu"); }, 2));
    EXPECT_TRUE(SceneOpen("BackgroundMenu"));
    EXPECT_FALSE(SceneOpen("MainMenu"));
    EXPECT_FALSE(SceneOpen("TopMenu_Buttons"));
    Step(3);
    EXPECT_FALSE(Shown("SelectGameModeMenu/EndlessParent"));
    Click("SelectGameModeMenu/btnNextStep");
    Advance(1);
    // The career map is the career's own screen; the map menu does not open.
    EXPECT_FALSE(SceneOpen("SelectMapMenu"));
    EXPECT_EQ(StaticValues::gameMode, Mode::career);
}

TEST_F(GarageLoopTest, FromTheGarageIntoARaceAndBackByMouse) {
    StaticValues::careerNumber = 1;
    const int silverBefore = StaticValues::silverCoinNo;
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    Advance(0.5);
    Click("MainMenu/Panels/DownMenu/btnStart");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("SelectGameModeMenu"); }, 2));
    Step(3);
    Click("SelectGameModeMenu/EndlessParent/btnGameMode");
    Click("SelectGameModeMenu/GameModeImage/GameModeDirection/DirectionButtons/OneWay/btnDirection");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastGameModeDirection", -1), 0);
    Click("SelectGameModeMenu/btnNextStep");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("SelectMapMenu"); }, 2));
    EXPECT_FALSE(SceneOpen("SelectGameModeMenu"));
    Step(3);
    Click("SelectMapMenu/Map/btnMap");  // the first map: the forest
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastMap", -1), 1);
    Click("SelectMapMenu/btnStart");
    ASSERT_TRUE(WaitFor([this] { return SceneOpen("map1-day-normal"); }, 5));
    EXPECT_EQ(StaticValues::gameMode, Mode::endless);
    EXPECT_EQ(StaticValues::gameModeDirection, Direction::oneWay);
    // The scripted driver races until the crash ends the run.
    for (int i = 0; i < 120 * 60 && !engine::GameObject::Find("ContinueGameAfterCrash"); ++i)
        Run(1.0 / 60, Style::crashInto);
    ASSERT_TRUE(engine::GameObject::Find("ContinueGameAfterCrash")) << "no crash in two minutes";
    Run(0.5);
    Click("ContinueGameAfterCrash/Panel/btnNoThank");
    ASSERT_TRUE(WaitFor([] { return engine::GameObject::Find("FinishGameMenu") != nullptr; }, 10));
    // The bars come in over the finished race, and the board stands clear of them and of its
    // own button bar.
    EXPECT_TRUE(SceneOpen("TopMenu"));
    {
        auto rectOf = [](const char* path) {
            engine::GameObject* go = engine::GameObject::Find(path);
            EXPECT_TRUE(go) << path;
            return go ? engine::RectTransform::Of(go)->worldRect() : engine::Rect{};
        };
        const engine::Rect board = rectOf("FinishGameMenu/FinishGameBoard");
        EXPECT_GT(board.width * board.height, 0);
        for (const char* path : {"TopMenu/Bar", "TopMenu_Buttons/Tabs/btnMission", "TopMenu_Buttons/Tabs/btnSetting",
                                 "TopMenu_Buttons/Tabs/btnProfile", "TopMenu_Buttons/Tabs/btnLeaderBoard",
                                 "FinishGameMenu/DownMenu/GaragePanel/btnGarage", "FinishGameMenu/btnSkip"}) {
            const engine::Rect r = rectOf(path);
            const bool overlap = board.xMin() < r.xMax() && r.xMin() < board.xMax() && board.yMin() < r.yMax() &&
                                 r.yMin() < board.yMax();
            EXPECT_FALSE(overlap) << "the finish board covers " << path;
        }
    }
    for (int i = 0; i < 5 * 60 && engine::GameObject::Find("ContinueGameAfterCrash"); ++i) Step();
    Advance(0.5);
    Click("FinishGameMenu/DownMenu/GaragePanel/btnGarage");
    ASSERT_TRUE(WaitFor([this] { return Active() == "CarGarage" && MainMenu::instance().get() != nullptr; }, 3));
    for (const char* scene : {"TopMenu", "TopMenu_Buttons", "MainMenu"}) EXPECT_TRUE(SceneOpen(scene)) << scene;
    EXPECT_FALSE(SceneOpen("map1-day-normal"));
    // The run's coins are in the wallet and stored; the play is counted.
    EXPECT_GT(StaticValues::silverCoinNo, silverBefore);
    StaticValues::LoadData();
    EXPECT_GT(StaticValues::silverCoinNo, silverBefore);
    EXPECT_EQ(StaticValues::endlessScore.oneWay.totalPlay, 1);
    EXPECT_EQ(SharedMenuData::state().topMenu->txtSilverCoinNumber->text(), CoinManager::GetSilverCoin());
}

}  // namespace
