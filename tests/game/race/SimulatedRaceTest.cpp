#include "tests/support/SimulatedRace.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/FinishGameBoard.h"
#include "game/economy/CoinManager.h"
#include "game/race/FinishGameMenu.h"
#include "game/race/IngameMenu.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/LevelController.h"
#include "game/race/CameraMoveStrike.h"
#include "game/world/DriveTrainView.h"

namespace {

class SimulatedRaceTest : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        CoinManager::InitDelegates();
        CoinManager::SetSilverCoinNumber(100, false);
    }
    ContinueGameAfterCrash* ContinueWindow() {
        engine::GameObject* w = engine::GameObject::Find("ContinueGameAfterCrash");
        return w ? w->GetComponent<ContinueGameAfterCrash>() : nullptr;
    }
    // Drives until the continue window opens (or the time runs out).
    engine::Ref<ContinueGameAfterCrash> DriveIntoTheContinueWindow(double maxSeconds) {
        for (int i = 0; i < maxSeconds * 60 && !ContinueWindow(); ++i) Run(1.0 / 60, Style::crashInto);
        return ContinueWindow();
    }
    FinishGameBoard* Board() {
        engine::GameObject* b = engine::GameObject::Find("FinishGameMenu/FinishGameBoard");
        return b ? b->GetComponent<FinishGameBoard>() : nullptr;
    }
    std::string Odometer() const { return db->Clear("select v from A where a=1"); }
};

TEST_F(SimulatedRaceTest, LoadingSceneOpensTheRaceWithItsDisplay) {
    StartRace(Mode::endless, Direction::twoWay);
    Run(1);
    EXPECT_TRUE(SceneOpen("map1-day-normal"));
    EXPECT_FALSE(SceneOpen("SceneLoading"));
    EXPECT_TRUE(SceneOpen("InGameMenu-day"));
    ASSERT_TRUE(SceneLoader::instance());
    ASSERT_TRUE(SceneLoader::instance()->player);
    EXPECT_TRUE(PlayerScore::instance());
    EXPECT_TRUE(IngameMenu::instance());
    EXPECT_TRUE(StaticValues::isGameRunning);
    Run(10);
    EXPECT_GT(PlayerScore::instance()->totalDistance, 0.1f);
    EXPECT_GT(PlayerScore::instance()->score, 0);
}

}  // namespace

namespace {

TEST_F(SimulatedRaceTest, EndlessRaceFromTheLoadingSceneToTheFinishBoard) {
    CoinManager::SetGoldCoinNumber(3, false);
    StartRace(Mode::endless, Direction::twoWay);
    engine::Ref<ContinueGameAfterCrash> w = DriveIntoTheContinueWindow(120);
    ASSERT_TRUE(w);
    PlayerStrikeDetection* strike = PlayerStrikeDetection::instance().get();
    EXPECT_EQ(strike->strikeNo, 1);
    EXPECT_EQ(w->neededGoldCoin, 1);
    EXPECT_FALSE(StaticValues::isGameRunning);
    Run(2.5);  // the crash camera's glide ends with the game slowed down
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 0.001);
    // Pay the first continue: the car comes back and the countdown restarts the race.
    w->btnContinueGame_Click();
    Run(5);
    EXPECT_EQ(StaticValues::goldCoinNo, 2);
    EXPECT_EQ(strike->keyNo, 1);
    EXPECT_EQ(strike->lifeNo, 1);
    EXPECT_TRUE(StaticValues::isGameRunning);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
    // The second strike costs twice as much; this time the player says no.
    w = DriveIntoTheContinueWindow(120);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->neededGoldCoin, 2);
    w->btnNoThank_Click();
    Run(4);
    ASSERT_TRUE(SceneOpen("FinishGameMenu"));
    EXPECT_FALSE(SceneOpen("InGameMenu-day"));
    EXPECT_TRUE(SceneOpen("map1-day-normal"));  // the race scene stays under the finish menu
    FinishGameBoard* board = Board();
    ASSERT_NE(board, nullptr);
    Run(4);
    ASSERT_TRUE(board->finished);
    PlayerScore* score = PlayerScore::instance().get();
    // The board's rows of an endless two-way race: 150 coins a km, 30 a near miss, 0.02 a
    // point of near-miss score (rounded up), 12 a second of high speed and 15 a second in the
    // opposite lane, each row truncated to whole coins; a tenth of it in experience.
    const int expected = static_cast<int>(score->totalDistance * 150.0f) +
                         score->nearMissCount * 30 +
                         static_cast<int>(std::ceil(score->nearMissScore * 0.02f)) +
                         static_cast<int>(score->totalHighSpeedTime * 12.0f) +
                         static_cast<int>(score->totalOppositeLineTime * 15.0f);
    EXPECT_GT(score->totalDistance, 0.1f);
    EXPECT_EQ(board->totalCash, expected);
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::silverCoinNo, 100 + expected);
    EXPECT_EQ(StaticValues::goldCoinNo, 2);
    EXPECT_EQ(StaticValues::endlessScore.twoWay.totalPlay, 1);
    EXPECT_EQ(StaticValues::endlessScore.twoWay.maxScore, static_cast<int>(score->score));
    EXPECT_EQ(StaticValues::xp, expected / 10);
    EXPECT_NEAR(std::stof(Odometer()), 10.5f + score->totalDistance, 0.01f);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
}

TEST_F(SimulatedRaceTest, TimeTrialEndsWhenItsClockRunsOut) {
    StartRace(Mode::timeTrail, Direction::oneWay, SceneLoading::Map::map2, SceneLoading::Light::night);
    Run(1);
    EXPECT_TRUE(SceneOpen("map2-night-normal"));
    EXPECT_TRUE(SceneOpen("InGameMenu-night"));
    double t = 0;
    while (!SceneOpen("FinishGameMenu") && t < 120) {
        Run(0.5);
        t += 0.5;
    }
    ASSERT_TRUE(SceneOpen("FinishGameMenu"));
    PlayerScore* score = PlayerScore::instance().get();
    EXPECT_LE(score->timeTrailTime, 0);
    EXPECT_GE(t, 9.5);  // 10 s of clock, more with near misses, less with light hits
    FinishGameBoard* board = Board();
    ASSERT_NE(board, nullptr);
    Run(4);
    ASSERT_TRUE(board->finished);
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::silverCoinNo, 100 + board->totalCash);
    EXPECT_EQ(StaticValues::timeTrailScore.oneWay.totalPlay, 1);
    EXPECT_NEAR(std::stof(Odometer()), 10.5f + score->totalDistance, 0.01f);
}

}  // namespace

namespace {

TEST_F(SimulatedRaceTest, FreeRidePutsTheCarBackAfterEveryStrikeAndCountsNoScore) {
    StartRace(Mode::freeRide, Direction::oneWay, SceneLoading::Map::map3);
    Run(1);
    ASSERT_TRUE(SceneOpen("map3-day-normal"));
    PlayerStrikeDetection* strike = nullptr;
    for (int i = 0; i < 120 * 4; ++i) {
        Run(0.25, Style::crashInto);
        strike = PlayerStrikeDetection::instance().get();
        if (strike && strike->lifeNo >= 1 && !strike->isInCrashExecute) break;
    }
    ASSERT_NE(strike, nullptr);
    EXPECT_GE(strike->strikeNo, 1);
    EXPECT_GE(strike->lifeNo, 1);
    EXPECT_FALSE(ContinueWindow());  // only endless races offer a continue
    EXPECT_TRUE(StaticValues::isGameRunning);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
    PlayerScore* score = PlayerScore::instance().get();
    EXPECT_FLOAT_EQ(score->score, 0);
    EXPECT_GT(score->totalDistance, 0.05f);
    // Leaving through the pause menu saves the odometer and shows no finish board.
    IngameMenu::instance()->btnPause_Clicked();
    Run(0.5);
    ASSERT_TRUE(SceneOpen("PauseGameMenu"));
    EXPECT_EQ(engine::Time::timeScale, 1e-6);
    const float distance = score->totalDistance;
    PauseGameMenuAnim::instance()->btnReply_Clicked();
    Run(1);
    EXPECT_NEAR(std::stof(Odometer()), 10.5f + distance, 0.01f);
    EXPECT_FALSE(SceneOpen("FinishGameMenu"));
    EXPECT_TRUE(SceneOpen("map3-day-normal"));  // the race starts again from the loading scene
}

}  // namespace

#include "game/world/MasevaDriveTrain.h"

namespace {

// A free ride started as the map menu starts it, with its traffic sliders where they stand:
// the traffic drives at its drawn speeds and the two-way road has its oncoming cap.
TEST_F(SimulatedRaceTest, FreeRideTrafficDrivesAtTheMapMenusDefaults) {
    StartRace(Mode::freeRide, Direction::twoWay, SceneLoading::Map::map2);
    Run(12);
    OpponentCreator* traffic = OpponentCreator::instace().get();
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(traffic->maxLeftOpponentNo, 5);
    int own = 0, oncoming = 0;
    for (auto& o : traffic->opponentCars) {
        if (!o || !o->activeInHierarchy()) continue;
        const float v = o->GetComponent<MasevaDriveTrain>()->GetSpeed();
        if (v > 0) {
            ++own;
            EXPECT_GT(v, 15) << o->name;
        } else {
            ++oncoming;
        }
    }
    EXPECT_GT(own, 2);
    EXPECT_GT(oncoming, 0);
}

}  // namespace

namespace {

// A strike stops the car hard: the held body has no speed left, so the brake is released
// while the crash is handled, and the car drives on once it is back on the road.
TEST_F(SimulatedRaceTest, AHardStopHoldsTheCarStillAndReleasesTheBrake) {
    StartRace(Mode::freeRide, Direction::oneWay);
    PlayerStrikeDetection* strike = nullptr;
    for (int i = 0; i < 120 * 60; ++i) {
        Run(1.0 / 60, Style::crashInto);
        strike = PlayerStrikeDetection::instance().get();
        if (strike && strike->strikeNo > 0) break;
    }
    ASSERT_TRUE(strike && strike->strikeNo == 1);
    Run(0.2);
    ASSERT_TRUE(strike->isInCrashExecute);
    DriveTrainView* drive = SceneLoader::instance()->driveTrain();
    EXPECT_FLOAT_EQ(drive->m_speed(), 0);
    EXPECT_FLOAT_EQ(drive->brakeFactor(), 0);
    EXPECT_FLOAT_EQ(drive->powerFactor(), 0);
    const float z = SceneLoader::instance()->player->transform().position().z;
    Run(0.5);
    EXPECT_FLOAT_EQ(SceneLoader::instance()->player->transform().position().z, z);
    // Back on the road, it drives again.
    for (int i = 0; i < 20 * 4 && strike->isInCrashExecute; ++i) Run(0.25, Style::keepLane);
    ASSERT_FALSE(strike->isInCrashExecute);
    Run(1, Style::keepLane);
    EXPECT_GT(drive->m_speed(), 8);
}

}  // namespace
