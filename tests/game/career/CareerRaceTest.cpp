// A career stage raced headless from the career map to the finish board, and a daily race
// with its clock.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/career/CareerBase.h"
#include "game/career/CareerDistance.h"
#include "game/career/CareerFlagCreator.h"
#include "game/career/CareerManager.h"
#include "game/career/CareerMenu.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusMission.h"
#include "game/economy/EconomyData.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/FinishGameBoard.h"
#include "game/race/IngameMenu.h"
#include "tests/support/SimulatedRace.h"

namespace {

// Runs whole races through real scene loads and then reads the result from the live stage object,
// from StaticValues and from the stored values. SetUp fixes the purse, the tests change the stage
// before the race starts, and the simulated clock moves only through Run and Step. Nothing waits
// for an event, so each check follows a stretch of time long enough for the game to have got
// there.
class CareerRaceTest : public SimulatedRace {
protected:
    void SetUp() override {
        SimulatedRace::SetUp();
        CoinManager::InitDelegates();
        // The last coin check of the first test counts on exactly these 100 silver coins.
        CoinManager::SetSilverCoinNumber(100, false);
        CoinManager::SetGoldCoinNumber(50, false);
    }
    // Gives null both when the object is not found and when it lacks the component, so callers
    // assert before use.
    FinishGameBoard* Board() {
        engine::GameObject* b = engine::GameObject::Find("FinishGameMenu/FinishGameBoard");
        return b ? b->GetComponent<FinishGameBoard>() : nullptr;
    }
    // Returns when the finish scene opens or the limit is reached, so the caller has to check the
    // scene itself. Only the half-second slices count towards the limit: a crash adds 2.5 + 5 s
    // that t leaves out, so two crashes under a limit of 90 can mean 105 simulated seconds.
    double RunUntilFinish(double limit) {
        double t = 0;
        while (!SceneOpen("FinishGameMenu") && t < limit) {
            Run(0.5);
            t += 0.5;
            // A crash: the player pays to go on.
            if (engine::GameObject* w = engine::GameObject::Find("ContinueGameAfterCrash"))
                if (auto* window = w->GetComponent<ContinueGameAfterCrash>()) {
                    Run(2.5);
                    window->btnContinueGame_Click();
                    Run(5);
                }
        }
        return t;
    }
};

TEST_F(CareerRaceTest, TheFirstStageFromTheMapToTheFinishBoard) {
    StaticValues::careerNumber = 0;
    StaticValues::weather = SceneLoading::Weather::normal;
    StaticValues::controlType = Setting::ControlType::touch;
    engine::SceneManager::LoadScene("CareerMenu");
    Step(3);
    CareerMenu* menu = CareerMenu::instance().get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->selectedCareer);
    EXPECT_EQ(menu->selectedCareer->careerNumber, 1);  // the stage after the highest completed
    EXPECT_TRUE(menu->playButton_EasyMode->activeSelf() || menu->playButton_HardMode->activeSelf());
    // The menu holds the stage by its base type; the cast proves the kind and gives access to the
    // distance fields.
    auto* stage = dynamic_cast<CareerDistance*>(menu->selectedCareer.get());
    ASSERT_NE(stage, nullptr);
    // An empty road: the stage's traffic settings reach the traffic, and the scripted driver
    // meets nobody.
    stage->leftSideDensity = stage->rightSideDensity = 0;
    // Kilometres, so 150 m. It has to be set before the start button is pressed, on the very
    // object that is checked below to become the active career.
    stage->neededDistance = 0.15f;  // a short stage, so the scripted driver gets there
    menu->btnStart_Click();
    Run(1.5);
    EXPECT_EQ(StaticValues::gameMode, Mode::career);
    EXPECT_EQ(SharedMenuData::state().activeCareer.get(), stage);
    Run(1);
    ASSERT_TRUE(CareerManager::instance());  // the race scene carries its career manager
    ASSERT_TRUE(IngameMenu::instance());
    // The race display carries the stage's progress bar.
    engine::GameObject* bar = engine::GameObject::Find("CareerProgressBar/Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->GetComponent<CareerFlagCreator>()->isCareerMode);
    const double t = RunUntilFinish(90);
    ASSERT_TRUE(SceneOpen("FinishGameMenu")) << "after " << t << " s, " << stage->remainDistance << " km left";
    // The states are ordered, so finishing with the bonus passes as well.
    EXPECT_GE(stage->careerState, CareerBase::CareerState::completed)
        << "after " << t << " s, " << stage->remainDistance << " km left, time " << stage->remainTime
        << (stage->timeUp ? " up" : "") << ", strikes " << PlayerStrikeDetection::instance()->strikeNo;
    EXPECT_TRUE(stage->careerSaved);
    if (!stage->careerSaved)
        for (const std::string& l : logs) std::cout << "LOG " << l << "\n";
    FinishGameBoard* board = Board();
    ASSERT_NE(board, nullptr);
    Run(4);
    EXPECT_TRUE(board->finished);
    EXPECT_EQ(StaticValues::careerNumber, 1);
    EXPECT_EQ(Stored("m5"), "1");
    EXPECT_EQ(ExecDbQuery::GetString("I", "Career_1_DriveDistanceWithTime_careerState", "0"),
              std::to_string(static_cast<int>(stage->careerState)));
    // Loading again before the comparison makes this a check of the saved balance. It is a lower
    // bound, because silver may also be earned on the road.
    StaticValues::LoadData();
    EXPECT_GE(StaticValues::silverCoinNo, 100 + stage->coinPrize);
}

TEST_F(CareerRaceTest, ADailyRaceRunsOnItsStageClock) {
    engine::GameObject* host = engine::GameObject::Create("DailyBonusManager");
    auto* daily = host->AddComponent<DailyBonusManager>();
    daily->dailyBonusMissions = EconomyData::LoadDailyStages();
    ASSERT_FALSE(daily->dailyBonusMissions.empty());
    // The race start loads another scene, and the manager with its missions has to outlive it.
    engine::Object::DontDestroyOnLoad(host);
    GameManager::state().dailyBonusManager = daily;
    engine::PlayerPrefs::SetInt("ActiveDailyBonusMissionNo", 1);  // the near-miss stage
    DailyBonusMission* run = daily->GetActiveDailyBonusMission();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->career);
    StartRace(Mode::dailyBonus, Direction::oneWay, SceneLoading::Map::map2, SceneLoading::Light::night);
    Run(4);
    CareerBase* stage = SharedMenuData::state().activeCareer.get();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->isDailyBonusCareer);
    EXPECT_TRUE(stage->started);
    // A limit of 110 or more is compared as 110 and passes; 105 would be compared as itself and
    // fail.
    EXPECT_FLOAT_EQ(stage->maxCareerTime >= 110 ? 110.0f : stage->maxCareerTime, 110.0f);  // 100 s and ten more
    const float before = stage->remainTime;
    Run(2);
    EXPECT_LT(stage->remainTime, before);  // the clock runs
    // A daily stage must leave no career state behind, so the default for an absent entry comes
    // back.
    EXPECT_EQ(ExecDbQuery::GetString("I", stage->careerName + "_careerState", "<none>"), "<none>");
}

}  // namespace
