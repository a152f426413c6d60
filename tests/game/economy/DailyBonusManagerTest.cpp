/*
 * Follows the choice of the day's race: a stage is drawn from the manager's list, its index is
 * kept in the preferences, and the same stage comes back until it is released. SetUp stores two
 * cars with their part rows, and Manager() builds a component whose two stages refer to those
 * cars. Stage i uses car i + 3, so the car's id tells which index was drawn. Restart(), Started()
 * and a new Manager() together play the next start of the app.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "game/economy/DailyBonusManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

class DailyBonusManagerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        for (long long id : {3LL, 4LL}) {
            db().InsertCar(id, "Maker", "Car" + std::to_string(id), "false", "false");
            // The part names repeat the full car name, as in "Maker Car3 Tire1", so they have to
            // change together with the InsertCar call above.
            db().Insert("E", {id, id, 7LL,
                              testdb::Plain(("Maker Car" + std::to_string(id) + " Tire1").c_str()),
                              testdb::Plain("-"), testdb::Plain("true"), testdb::Plain("true")});
            db().Insert("F",
                        {id, id, 0LL,
                         testdb::Plain(("Maker Car" + std::to_string(id) + " Spoiler1").c_str()),
                         testdb::Plain("-"), testdb::Plain("true"), testdb::Plain("true")});
            db().Insert(
                "D", {id, id, 3LL, testdb::Plain("none"), testdb::Plain("-"), testdb::Plain("true"),
                      testdb::Plain("true"), testdb::Plain("False"), testdb::Plain("0")});
        }
    }
    // Each call makes a new component with no mission cached, so after a restart the stage can
    // only be recovered from the stored index.
    DailyBonusManager* Manager() {
        auto* m =
            engine::GameObject::Create("DailyBonusManager")->AddComponent<DailyBonusManager>();
        for (int id : {3, 4}) {
            DailyBonusMissionDef d;
            d.missionName = "Stage " + std::to_string(id);
            d.mission = "DailyStage" + std::to_string(id);
            d.car.carId = id;
            d.car.colors = {5, 6, 7};
            d.car.windows = {14};
            d.car.intriorColors = {2, 9};
            m->dailyBonusMissions.push_back(d);
        }
        return m;
    }
};

TEST_F(DailyBonusManagerTest, TodaysStageIsKeptAcrossRestartsUntilReleased) {
    DailyBonusManager* m = Manager();
    DailyBonusMission* mission = m->GetActiveDailyBonusMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(m->GetActiveDailyBonusMission(), mission);  // cached
    // The default of -1 is no valid index, so a result of 0 or more proves that the draw was
    // stored.
    const int index = engine::PlayerPrefs::GetInt("ActiveDailyBonusMissionNo", -1);
    ASSERT_GE(index, 0);
    const int carId = mission->car.GetId();
    EXPECT_EQ(carId, index + 3);
    EXPECT_EQ(mission->car.GetCarName(), "Maker Car" + std::to_string(carId));
    ASSERT_TRUE(mission->careerObject);
    EXPECT_FALSE(mission->careerObject->activeSelf());

    // With two stages, an even draw at every start would still hit the same car four times in a
    // row once in 16 runs, so a lost index is very likely to show.
    for (int run = 0; run < 4; ++run) {
        Restart();
        Started();
        DailyBonusMission* again = Manager()->GetActiveDailyBonusMission();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->car.GetId(), carId);
        // The colour may be any of the three listed; only the car has to match the earlier run.
        const int colour = again->car.colorId;
        EXPECT_TRUE(colour == 5 || colour == 6 || colour == 7) << colour;
    }

    DailyBonusManager* m2 = Manager();
    m2->GetActiveDailyBonusMission();
    m2->RealeseDailyBonusMissionData();
    // The default here is 0, so the -1 must have been written by the release.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ActiveDailyBonusMissionNo", 0), -1);
    EXPECT_EQ(m2->activeMission, nullptr);
}

TEST_F(DailyBonusManagerTest, TheStageIsArmedByTheCareerWhenConnected) {
    int armed = 0;
    DailyBonusManager::port().armCareerStage = [&](engine::GameObject* stage,
                                                   const DailyBonusMissionDef& def) {
        EXPECT_EQ(stage->name, def.mission);
        ++armed;
        return engine::Ref<CareerBase>();
    };
    Manager()->GetActiveDailyBonusMission();
    // The port outlives the test while the lambda holds a reference to the local counter, so it is
    // disconnected before that counter goes away.
    DailyBonusManager::port().armCareerStage = nullptr;
    EXPECT_EQ(armed, 1);
}

TEST_F(DailyBonusManagerTest, AStoredIndexBeyondTheListIsDrawnAgain) {
    // The list has two stages, so 9 points past its end; the new draw must also replace the stored
    // 9 with 0 or 1.
    engine::PlayerPrefs::SetInt("ActiveDailyBonusMissionNo", 9);
    DailyBonusMission* mission = Manager()->GetActiveDailyBonusMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_LT(engine::PlayerPrefs::GetInt("ActiveDailyBonusMissionNo", -1), 2);
}

}  // namespace
