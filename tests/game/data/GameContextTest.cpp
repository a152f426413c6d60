#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/core/SplashScreen.h"
#include "game/data/GameContext.h"
#include "game/race/PlayerScore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestContext.h"

namespace {

// What a layer might ask of a later one, for these tests.
struct AskedPort {
    std::function<int()> answer;
};

TEST(GameContextTest, AnInstalledPortIsTheOneReachedAndAMissingOneIsReported) {
    GameContext game;
    game.AllowDefaults(false);
    std::vector<std::string> missing;
    game.OnMissingPort([&](const std::string& port) { missing.push_back(port); });

    // Not installed: reported once, then answered with the defaults (nothing connected).
    EXPECT_FALSE(game.Port<AskedPort>().answer);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("AskedPort"), std::string::npos);
    EXPECT_FALSE(game.Port<AskedPort>().answer);
    EXPECT_EQ(missing.size(), 1u);

    game.Install<AskedPort>().answer = [] { return 7; };
    EXPECT_EQ(game.Port<AskedPort>().answer(), 7);
    // Installing again replaces the port as a whole.
    game.Install<AskedPort>();
    EXPECT_FALSE(game.Port<AskedPort>().answer);
}

TEST(GameContextTest, TheGamesOwnContextAnswersTheLayersNotBuiltWithTheirDefaults) {
    GameContext game;  // defaults allowed, as GameState builds it
    bool reported = false;
    game.OnMissingPort([&](const std::string&) { reported = true; });
    EXPECT_FALSE(game.Port<AskedPort>().answer);
    EXPECT_FALSE(reported);
}

TEST(GameContextTest, ATestsOwnContextFailsOnAPortItDidNotInstall) {
    EXPECT_NONFATAL_FAILURE(
        {
            testcontext::TestContext own;
            (void)GameContext::Current().Port<AskedPort>();
        },
        "AskedPort");
    testcontext::TestContext lenient;
    lenient.AllowDefaults();
    EXPECT_FALSE(GameContext::Current().Port<AskedPort>().answer);
}

TEST(GameContextTest, ATestsContextEndsWithItAndTheRunningOneComesBack) {
    GameContext* running = &GameContext::Current();
    running->Install<AskedPort>().answer = [] { return 1; };
    {
        testcontext::TestContext own;
        own.Install<AskedPort>().answer = [] { return 2; };
        EXPECT_EQ(GameContext::Current().Port<AskedPort>().answer(), 2);
        {
            testcontext::FakePort<AskedPort> fake;
            EXPECT_EQ(fake->answer(), 2);  // a copy of the running port to start with
            fake->answer = [] { return 3; };
            EXPECT_EQ(GameContext::Current().Port<AskedPort>().answer(), 3);
        }
        EXPECT_EQ(GameContext::Current().Port<AskedPort>().answer(), 2);
    }
    EXPECT_EQ(&GameContext::Current(), running);
    EXPECT_EQ(GameContext::Current().Port<AskedPort>().answer(), 1);
    running->Install<AskedPort>();
}

// Each boot starts a new game: nothing the last one connected, set or held is left.
class GameContextBootTest : public EngineFixture {};

TEST_F(GameContextBootTest, ANewGameStartsFromNothingTheLastOneLeft) {
    GameContext* first = &GameContext::Current();
    int calls = 0;
    GameContext::Current().Install<AskedPort>().answer = [&] { return ++calls; };
    PlayerScore* score = engine::GameObject::Create("LevelController")->AddComponent<PlayerScore>();
    Step();
    ASSERT_EQ(PlayerScore::instance().get(), score);
    SharedMenuData::state().previousMenuName = "MainMenu";
    SplashScreen::port().tellPlayer = [&](const std::string&) { ++calls; };

    Restart();
    EXPECT_NE(&GameContext::Current(), first);
    EXPECT_FALSE(GameContext::Current().Port<AskedPort>().answer);
    EXPECT_EQ(PlayerScore::instance().get(), nullptr);
    EXPECT_TRUE(SharedMenuData::state().previousMenuName.empty());
    // The layers are connected again in the new game: the start-up's notice is there.
    EXPECT_TRUE(SplashScreen::port().tellPlayer);
    SplashScreen::port().tellPlayer("");
    EXPECT_EQ(calls, 0);
}

}  // namespace
