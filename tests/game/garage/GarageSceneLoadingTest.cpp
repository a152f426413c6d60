// The way back from a race: the clock runs again, a daily race gives back its stage, and the
// garage opens as the active scene in place of the race.
#include "game/garage/GarageSceneLoading.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/RaceFixture.h"

namespace {

using Mode = StaticValues::GameMode;

class GarageSceneLoadingTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        GameScenes::RegisterAll();
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(GarageSceneLoadingTest, EveryModeLandsInTheGarageWithTheClockRunning) {
    for (Mode mode : {Mode::endless, Mode::timeTrail, Mode::freeRide, Mode::career, Mode::clubEvent}) {
        SCOPED_TRACE(static_cast<int>(mode));
        StaticValues::gameMode = mode;
        engine::SceneManager::LoadScene("map1-day-normal");
        Step(2);
        engine::Time::timeScale = 1e-6;  // left by the pause menu
        engine::SceneManager::LoadScene("GarageSceneLoading");
        Step(30);  // a club race's landing waits for its screens before the scene goes
        EXPECT_EQ(Active(), "CarGarage");
        EXPECT_FALSE(engine::SceneManager::GetSceneByName("map1-day-normal").isLoaded());
        EXPECT_FALSE(engine::SceneManager::GetSceneByName("GarageSceneLoading").isLoaded());
        EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
    }
}

TEST_F(GarageSceneLoadingTest, ADailyRaceGivesBackItsStage) {
    engine::GameObject* manager = engine::GameObject::Create("DailyBonusManager");
    engine::Object::DontDestroyOnLoad(manager);
    GameManager::state().dailyBonusManager = manager->AddComponent<DailyBonusManager>();
    engine::PlayerPrefs::SetInt("ActiveDailyBonusMissionNo", 2);
    StaticValues::gameMode = Mode::endless;
    engine::SceneManager::LoadScene("GarageSceneLoading");
    Step(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ActiveDailyBonusMissionNo", -1), 2) << "only a daily race gives it back";
    StaticValues::gameMode = Mode::dailyBonus;
    engine::SceneManager::LoadScene("GarageSceneLoading");
    Step(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ActiveDailyBonusMissionNo", 2), -1);
    EXPECT_EQ(Active(), "CarGarage");
}

}  // namespace
