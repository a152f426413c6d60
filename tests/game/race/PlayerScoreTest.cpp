/*
 * Feeds one PlayerScore component by hand, without a race scene, and compares its public counters
 * with worked-out figures. Input reaches it two ways: frames with speed, position, lane and brake
 * go through UpdateScore, and near misses go through AddNearMissScoreAt with a time and speed of
 * their own. The game mode and the mission number are static values that steer what gets counted,
 * so the fixture saves them before a test and puts them back afterwards. Two tests also call
 * static functions of the component and check lane and speed bands at their edges.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/race/PlayerScore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestContext.h"

namespace {

using Mode = StaticValues::GameMode;

class PlayerScoreTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedMode = StaticValues::gameMode;
        savedMission = StaticValues::missionNumber;
        StaticValues::gameMode = Mode::endless;
        StaticValues::missionNumber = 0;
        // The score keeper on its own: what it asks of the career, the club events, the
        // missions and the sound answers "not available" unless a test says otherwise.
        game = std::make_unique<testcontext::TestContext>();
        game->Install<PlayerScore::Port>();
        score = engine::GameObject::Create("LevelController")->AddComponent<PlayerScore>();
    }
    void TearDown() override {
        game.reset();
        StaticValues::gameMode = savedMode;
        StaticValues::missionNumber = savedMission;
        EngineFixture::TearDown();
    }
    // One update at a speed (km/h) and race position (m), `dt` seconds after the last.
    void Drive(float kmh, float position, float dt = 0.1f, float lane = 2.5f, float brake = 0) {
        now += dt;
        PlayerScore::Frame f;
        // The frame takes m/s, while AddNearMissScoreAt takes km/h: 120 km/h becomes 33.3 m/s
        // here.
        f.speed = kmh / 3.6f;
        f.racePosition = position;
        f.dt = dt;
        f.now = now;
        f.lane = lane;
        f.brakeFactor = brake;
        score->UpdateScore(f);
    }

    std::unique_ptr<testcontext::TestContext> game;
    PlayerScore* score = nullptr;
    // Seconds on the frame clock, moved by Drive alone. Near misses carry their own times, so a
    // test that mixes both has to keep them in step itself.
    float now = 0;
    Mode savedMode{};
    int savedMission = 0;
};

struct NearMiss {
    float time;
    bool side;
    float kmh;
};
// The expected score stands for both score and nearMissScore, since no distance is driven in these
// cases. The combo is the length of the chain after the last miss.
struct NearMissCase {
    const char* name;
    std::vector<NearMiss> misses;
    float score;
    int count, doubles, combo;
};

// A miss pays 100 times its place in the chain, and the speed caps that factor: at 104 km/h three
// misses pay 100 each, though the combo still counts up to 3. The second miss of a double pays its
// own 200 and another 400 on top.
TEST_F(PlayerScoreTest, NearMissSequencesPayByComboSpeedAndDoubles) {
    const std::vector<NearMissCase> cases = {
        {"below the speed floor nothing counts", {{1, true, 99.9f}}, 0, 0, 0, 0},
        {"first of a chain pays 100", {{1, true, 150}}, 100, 1, 0, 1},
        {"second within 4 s at 150 pays 200", {{1, true, 150}, {3, true, 150}}, 300, 2, 0, 2},
        {"combo capped by speed at 104 km/h",
         {{1, true, 104}, {2, true, 104}, {3, true, 104}},
         300,
         3,
         0,
         3},
        {"after 4 s a new chain starts", {{1, true, 150}, {5.1f, true, 150}}, 200, 2, 0, 1},
        {"opposite sides within 0.2 s is a double",
         {{1, true, 150}, {1.1f, false, 150}},
         100 + 200 + 400,
         2,
         1,
         2},
        {"same side within 0.2 s is no double", {{1, true, 150}, {1.1f, true, 150}}, 300, 2, 0, 2},
        {"opposite sides after 0.2 s is no double",
         {{1, true, 150}, {1.25f, false, 150}},
         300,
         2,
         0,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One component serves all the cases, so the totals, the side and the chain are cleared by
        // hand.
        score->score = score->nearMissScore = 0;
        score->nearMissCount = score->leftNearMissCount = score->rightNearMissCount = 0;
        score->doubleNearMissCount = score->comboCount = score->continuousNearMissCount = 0;
        score->nearMissDirection = 0;
        // Far enough back that a first miss at 1 s, 101 s later, falls outside the 4 s window and
        // opens a new chain.
        score->lastNearMissTime = -100;
        for (const auto& m : c.misses) score->AddNearMissScoreAt(m.side, m.time, m.kmh);
        EXPECT_FLOAT_EQ(score->score, c.score);
        EXPECT_FLOAT_EQ(score->nearMissScore, c.score);
        EXPECT_EQ(score->nearMissCount, c.count);
        EXPECT_EQ(score->doubleNearMissCount, c.doubles);
        EXPECT_EQ(score->comboCount, c.combo);
    }
}

// True adds to the right count and sets the direction to 1; false adds to the left count and sets
// it to -1. The 8 s between the two misses keep them from forming a chain or a double.
TEST_F(PlayerScoreTest, SideFlagCountsTheOtherSide) {
    score->AddNearMissScoreAt(true, 1, 120);
    EXPECT_EQ(score->rightNearMissCount, 1);
    EXPECT_EQ(score->nearMissDirection, 1);
    score->AddNearMissScoreAt(false, 9, 120);
    EXPECT_EQ(score->leftNearMissCount, 1);
    EXPECT_EQ(score->nearMissDirection, -1);
}

TEST_F(PlayerScoreTest, ModeVariants) {
    // Time trial: the clock gains 0.5 s, or 1 s for a double near miss; a light hit takes 5 s.
    StaticValues::gameMode = Mode::timeTrail;
    score->AddNearMissScoreAt(true, 1, 150);
    EXPECT_FLOAT_EQ(score->timeTrailTime, 10.5f);
    // The double gets 1 s in place of the usual 0.5 s, not on top of it: 10.5 + 1 = 11.5.
    score->AddNearMissScoreAt(false, 1.1f, 150);
    EXPECT_FLOAT_EQ(score->timeTrailTime, 11.5f);
    score->ApplyCrashPenalty();
    EXPECT_FLOAT_EQ(score->timeTrailTime, 6.5f);
    EXPECT_FLOAT_EQ(score->score, 700);  // the penalty does not touch the score here

    // Career: the stage gets its prize time; the score still grows.
    StaticValues::gameMode = Mode::career;
    int prizes = 0;
    // Replaces the answer the fixture installed. It captures the local counter by reference, so it
    // serves this test body only.
    PlayerScore::port().addCareerNearMissTime = [&] {
        ++prizes;
        return 1.0f;
    };
    score->AddNearMissScoreAt(true, 20, 150);
    EXPECT_EQ(prizes, 1);
    EXPECT_EQ(score->nearMissCount, 3);

    // Free ride and the tutorial count nothing.
    for (Mode m : {Mode::freeRide, Mode::tutorial}) {
        StaticValues::gameMode = m;
        // A counted miss would raise the count to 4, so a steady 3 shows that the mode stops it.
        score->AddNearMissScoreAt(true, 40, 150);
        EXPECT_EQ(score->nearMissCount, 3);
    }
}

TEST_F(PlayerScoreTest, ScorePowerUpDoublesNearMissesAndDistance) {
    score->ApplyPowerUp(nullptr, true);
    score->AddNearMissScoreAt(true, 1, 150);
    score->AddNearMissScoreAt(false, 1.1f, 150);
    // 100×2, then 200×2 plus the double's extra 200×2×2.
    EXPECT_FLOAT_EQ(score->score, 200 + 400 + 800);
    score->score = 0;
    // The first frame, at position 0, adds no distance. The second adds 10 m, times 2 for the
    // speed and times 2 for the power-up, which makes 40.
    Drive(120, 0);
    Drive(120, 10);
    EXPECT_FLOAT_EQ(score->score, 10 * 2 * 2);
    score->DeactivePowerUp(nullptr, true);
    EXPECT_EQ(score->doubleScore_PowerUp, 1);
}

TEST_F(PlayerScoreTest, DistanceMultiplierByLaneAndSpeed) {
    struct Case {
        bool twoWay;
        float kmh, lane;
        int m;
    };
    // The limits are met from both sides: 60 km/h gives 1, 100 gives 2, and on a two-way road an
    // offset of 1.25 or less gives 3. The speed floor comes before the lane, so 59 km/h at offset
    // 0 still gives 0.
    const Case cases[] = {
        {false, 59.9f, 2, 0},  {false, 60, 2, 1}, {false, 99.9f, 2, 1},  {false, 100, 2, 2},
        {false, 150, 0.5f, 2},  // one-way roads have no oncoming lanes
        {true, 60, 1.25f, 3},  {true, 150, 0, 3}, {true, 150, 1.26f, 2}, {true, 59, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twoWay << " " << c.kmh << " " << c.lane);
        EXPECT_EQ(PlayerScore::DistanceMultiplier(c.twoWay, c.kmh, c.lane), c.m);
    }
    // The mission pack's factor multiplies the distance score.
    StaticValues::missionNumber = 2;
    // At 80 km/h the multiplier is 1 and mission number 2 brings a factor of 3, so 100 m pay 300.
    Drive(80, 0);
    Drive(80, 100);
    EXPECT_FLOAT_EQ(score->score, 100 * 1 * 3);
}

// A run sums the frames that belong to it, and the frame that ends it adds nothing. The first
// high-speed run has two frames of 0.5 s and 50 m, the second three frames and the way from 80 to
// 160 m. Positions are in metres, the totals in kilometres.
TEST_F(PlayerScoreTest, RunsCloseIntoTotalsAndMaxima) {
    score->isBiDirectionalRoad = true;
    Drive(120, 0, 0.5f, 0.5f);  // high speed and opposite lane start
    Drive(120, 50, 0.5f, 0.5f);
    Drive(80, 80, 0.5f, 2.5f);  // both end: back in the own lanes under 100
    Drive(130, 100, 0.5f, 2.5f);
    Drive(130, 150, 0.5f, 2.5f);
    Drive(130, 160, 0.5f, 2.5f);
    Drive(50, 170, 0.5f, 2.5f);
    EXPECT_FLOAT_EQ(score->totalHighSpeedTime, 1.0f + 1.5f);
    EXPECT_FLOAT_EQ(score->maxHighSpeedTime, 1.5f);
    EXPECT_NEAR(score->totalHighSpeedDistance, 0.05f + 0.08f, 1e-6);
    EXPECT_FLOAT_EQ(score->maxHighSpeedValue, 130);
    EXPECT_FLOAT_EQ(score->totalOppositeLineTime, 1.0f);
    EXPECT_FLOAT_EQ(score->maxHighSpeedInOppositeLine, 120);
    EXPECT_FLOAT_EQ(score->highSpeedTime, 0);
    EXPECT_FLOAT_EQ(score->totalDistance, 0.17f);
    // Frames outside a run count here too: seven of 0.5 s.
    EXPECT_FLOAT_EQ(score->totalPlayTime, 3.5f);
}

TEST_F(PlayerScoreTest, BrakeRunsCountAndCommitClosesOpenRuns) {
    Drive(120, 0, 0.5f, 2.5f, 1);
    Drive(120, 10, 0.5f, 2.5f, 1);
    Drive(120, 20, 0.5f, 2.5f, 0);
    // Releasing the brake closes the run; its two braked frames make 1 s.
    EXPECT_EQ(score->brakeNumber, 1);
    EXPECT_FLOAT_EQ(score->totalBrakeTime, 1.0f);
    Drive(20, 30, 0.5f, 2.5f, 1);  // slow braking is no brake run
    EXPECT_FALSE(score->isBraking);
    Drive(120, 40, 0.5f, 2.5f, 1);
    Drive(120, 50, 0.5f, 2.5f, 1);
    score->gameEnded = true;
    // The braking run and the high-speed run are still open with no frame left to end them, so the
    // commit has to. The high-speed total is then 1.5 s from the first three frames plus 1 s from
    // the last two.
    score->CommitUnsavedData();
    EXPECT_EQ(score->brakeNumber, 2);
    EXPECT_FLOAT_EQ(score->maxBrakeTime, 1.0f);
    EXPECT_FLOAT_EQ(score->totalHighSpeedTime, 2.5f);
    EXPECT_FLOAT_EQ(score->highSpeedTime, 0);
}

TEST_F(PlayerScoreTest, ComboResetsBelowTheSpeedFloorAndAfterTheWindow) {
    // The first Drive puts the clock at 0.1 s, so these misses lie just before it. All are on one
    // side and make no double.
    score->AddNearMissScoreAt(true, 0.05f, 150);
    score->AddNearMissScoreAt(true, 0.06f, 150);
    score->AddNearMissScoreAt(true, 0.07f, 150);
    // The first miss of a chain is not a continuous one: three misses give 2 here and a combo of
    // 3.
    EXPECT_EQ(score->continuousNearMissCount, 2);
    Drive(150, 10);  // now 0.1: the chain goes on
    EXPECT_EQ(score->comboCount, 3);
    Drive(90, 20);  // under 100 km/h
    EXPECT_EQ(score->comboCount, 0);
    // Ending the chain carries its count of 2 into the maximum and the total.
    EXPECT_EQ(score->maxContinuousNearMissCount, 2);
    EXPECT_EQ(score->totalContinuousNearMissCount, 2);
}

TEST_F(PlayerScoreTest, FreeRideCountsOnlyDistanceAndTime) {
    StaticValues::gameMode = Mode::freeRide;
    Drive(150, 0);
    Drive(150, 100);
    // In endless mode these 100 m at 150 km/h would pay 200.
    EXPECT_FLOAT_EQ(score->score, 0);
    EXPECT_FLOAT_EQ(score->highSpeedTime, 0);
    EXPECT_FLOAT_EQ(score->totalDistance, 0.1f);
    EXPECT_FLOAT_EQ(score->totalPlayTime, 0.2f);
}

TEST_F(PlayerScoreTest, CrashPenaltyTakesATenth) {
    score->score = 1230;
    score->ApplyCrashPenalty();
    EXPECT_FLOAT_EQ(score->score, 1107);
}

// Offsets beyond the outer lanes still count as those lanes: -0.5 gives 0 and 4 gives 3. Between
// the bands, as at 0.22, 1.26 and 2.4, the answer is 404, so a caller has to check the result
// before using it as a lane.
TEST_F(PlayerScoreTest, LaneNumbers) {
    struct Case {
        float c;
        int lane;
    };
    for (Case c : {Case{-0.5f, 0},
                   {0.21f, 0},
                   {0.22f, 404},
                   {0.72f, 1},
                   {1.25f, 1},
                   {1.26f, 404},
                   {1.88f, 2},
                   {2.39f, 2},
                   {2.4f, 404},
                   {2.9f, 3},
                   {4, 3}})
        EXPECT_EQ(PlayerScore::CalculateLineNumber(c.c), c.lane) << c.c;
}

TEST_F(PlayerScoreTest, RepositionKeepsTheDistanceContinuous) {
    auto* pos = engine::GameObject::Create("PlayerPosition");
    score->playerPos = &pos->transform();
    pos->transform().setPosition({7, 1, 590});
    EXPECT_FLOAT_EQ(score->GetPlayerPosition(), 590);
    pos->transform().setPosition({7, 1, -10});
    // The move takes z from 590 to -10, and the task is given the same 600 m to make up for it:
    // -10 + 600 = 590. A different amount would show up as a jump in the distance.
    score->ExecuteRepositionTask(600);
    EXPECT_FLOAT_EQ(score->GetPlayerPosition(), 590);
}

}  // namespace
