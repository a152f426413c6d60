// Career stages: the clock, the prizes and saves, each kind's decision and the check points.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/career/CareerAverageCheckPointSpeed.h"
#include "game/career/CareerDistance.h"
#include "game/career/CareerManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/career/CareerNearMiss.h"
#include "game/career/CareerOppositeLine.h"
#include "game/career/CareerReachSpeed.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ExecDbQuery.h"
#include "game/race/ContinueGameAfterTimeUp.h"
#include "game/race/PlayerScore.h"
#include "tests/support/GameStateFixture.h"
#include "tests/support/TestContext.h"

namespace {

using State = CareerBase::CareerState;

// Tests stages without a race scene. An inactive score keeper supplies numbers that the tests
// write by hand, Stage builds a stage of the wanted kind, and Step or Advance moves the frames in
// which it reads the score, decides and saves. The tests write the stage's public fields directly,
// so the order of those writes and the steps between them is part of each case.
class CareerStageTest : public teststate::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        engine::GameObject* race = engine::GameObject::Create("Race");
        race->SetActive(false);  // the score keeper is read, not run
        score = race->AddComponent<PlayerScore>();
        manager = engine::GameObject::Create("CareerManager")->AddComponent<CareerManager>();
    }
    template <class K>
    K* Stage(const std::string& name, float time = 60, bool bind = true) {
        engine::GameObject* o = engine::GameObject::Create(name);
        // Kept inactive until careerTime is set, so the stage wakes with the wanted time. The
        // object's name matters too: Stage_1 yields career number 1 and the first part of the
        // stored name.
        o->SetActive(false);
        K* k = o->AddComponent<K>();
        k->careerTime = time;
        o->SetActive(true);
        Step();  // the start step
        // Without binding, a test can still fill in the stage's fields before the step that first
        // sees a score.
        if (bind) {
            PlayerScore::instance() = score;
            Step();  // binds the score
        }
        return k;
    }
    PlayerScore* score = nullptr;
    CareerManager* manager = nullptr;
};

TEST_F(CareerStageTest, ClockRunsTheRaisedTimeAfterTheHoldOffAndTimeUpOpensTheWindowOnce) {
    testcontext::FakePort<ContinueGameAfterTimeUp::Port> windows;
    int opened = 0;
    windows->dressWindow = [&](ContinueGameAfterTimeUp&) { ++opened; };
    auto* k = Stage<CareerNearMiss>("Stage_1", 60);
    // Out of reach, so the stage can only end by running out of time.
    k->neededNearMiss = 1000;
    // The 60 s given are raised by ten as the stage starts, and the remaining time starts from the
    // raised value.
    EXPECT_FLOAT_EQ(k->careerTime, 70);
    EXPECT_FLOAT_EQ(k->remainTime, 70);
    EXPECT_EQ(k->careerName, "Stage_1_NearMissCount");
    EXPECT_EQ(k->careerNumber, 1);
    // Exactly 2.5 s after binding the clock has not started; just after it has.
    Advance(2.5 - 1.0 / 60.0);
    EXPECT_FALSE(k->started);
    Advance(0.1);
    EXPECT_TRUE(k->started);
    // The clock has run for under 0.1 s so far, so 69 s more leave a little under one second of
    // the 70, and the next two seconds pass zero.
    Advance(69.0);
    EXPECT_FALSE(k->timeUp);
    Advance(2.0);
    EXPECT_TRUE(k->timeUp);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1e-5);
    // More frames with the time already up must not open a second window.
    Step(5);
    EXPECT_EQ(opened, 1);
    // Continue: ten more seconds, the clock resumes at once.
    const float before = k->remainTime;
    // Time was almost stopped by the time-up; it is put back by hand so that the next 3.6 s pass
    // at full speed.
    engine::Time::timeScale = 1;
    k->SetCareerContinued();
    Advance(3.6);
    EXPECT_FALSE(k->timeUp);
    // Continuing clears timeUp but not the count of times it happened.
    EXPECT_EQ(k->timeUpNo, 1);
    // Ten seconds are added to what was left. Of the 3.6 s just advanced only about 0.05 s may be
    // missing, so nearly all of that stretch must not be charged to the clock.
    EXPECT_NEAR(k->remainTime, before + 10 - 0.05, 0.1);
}

TEST_F(CareerStageTest, PrizesAndSavesFollowTheStoredState) {
    // last and best are what the store holds before the race; run and runScore are the race just
    // ended; the rest is expected after the save.
    struct Case {
        int number, careerNumberBefore;
        State last, run;
        float runScore, best;
        int coinPrize;
        int expectCoins;
        bool expectKeys;  // the board pays the gold coins
        int expectCareerNumber;
        std::string storedState;
    };
    // A first completion pays the full prize. The two rows whose stage was completed before fit a
    // twentieth in whole coins: 19 gives 0 and 400 gives 20. Stage 2 with nothing completed is
    // paid and stored, yet careerNumber stays 0, because it only moves on to the next stage in
    // line.
    const Case cases[] = {
        {1, 0, State::notCompleted, State::completed, 900, 0, 19, 19, false, 1, "2"},
        {1, 1, State::completed, State::completedWithBonus, 900, 1000, 19, 0, true, 1, "3"},
        {2, 0, State::notCompleted, State::completed, 900, 0, 400, 400, false, 0, "2"},  // two ahead
        {1, 3, State::completedWithBonus, State::failed, 10, 0, 400, 20, false, 3, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number * 100 + static_cast<int>(c.run));
        auto* k = Stage<CareerNearMiss>("Stage_" + std::to_string(c.number), 60, false);
        // The stored name is known only once the stage exists, so the values are written after its
        // start and loaded again by the call below.
        ExecDbQuery::InsertOrUpdateCareer(k->careerName + "_careerState", std::to_string(static_cast<int>(c.last)));
        ExecDbQuery::InsertOrUpdateCareer(k->careerName + "_highScore", std::to_string(c.best));
        k->LoadCareerData();
        StaticValues::careerNumber = c.careerNumberBefore;
        k->coinPrize = c.coinPrize;
        k->keyPrize = 3;
        // Handed over directly, since no frame runs here to bind it.
        k->playerScore = score;
        score->score = c.runScore;
        k->careerState = c.run;
        k->SaveCareerData();
        // Asked after the save, so the prize must still depend on the state held before this run,
        // not on the one just stored.
        EXPECT_EQ(k->GetCoinPrize(), c.expectCoins);
        EXPECT_EQ(!k->isBonusGotten() && k->careerState == State::completedWithBonus, c.expectKeys);
        EXPECT_EQ(StaticValues::careerNumber, c.expectCareerNumber);
        // A worse run does not lower the stored state: the failed replay in the last row keeps 3.
        EXPECT_EQ(ExecDbQuery::GetString("I", k->careerName + "_careerState", "0"), c.storedState);
        // The record needs both a higher score and a completed run. In the last row 10 beats 0 but
        // the run failed, so it stays 0; in the second, 900 does not beat 1000.
        const bool beat = c.runScore > c.best && c.run >= State::completed;
        EXPECT_FLOAT_EQ(k->highScore, beat ? c.runScore : c.best);
        // Three of the rows use Stage_1, so the old stage has to be gone before the next is made.
        engine::Object::DestroyImmediate(k->gameObject());
    }
}

TEST_F(CareerStageTest, DamagedStoredValuesAreLoggedAndTheDefaultsTaken) {
    // Written before the stage exists and under its full name, because the stage reads them while
    // starting.
    ExecDbQuery::InsertOrUpdateCareer("Stage_4_NearMissCount_careerState", "three");
    ExecDbQuery::InsertOrUpdateCareer("Stage_4_NearMissCount_highScore", "lots");
    auto* k = Stage<CareerNearMiss>("Stage_4", 60, false);
    EXPECT_EQ(k->lastCareerState, State::notCompleted);
    EXPECT_FLOAT_EQ(k->highScore, 0);
    // The random light is drawn once, under the final name only, and kept.
    EXPECT_EQ(ExecDbQuery::GetString("I", "Stage_4_light", "<none>"), "<none>");
    const std::string light = ExecDbQuery::GetString("I", "Stage_4_NearMissCount_light", "<none>");
    EXPECT_TRUE(light == "1" || light == "2");
}

TEST_F(CareerStageTest, EachKindDecidesAtItsGoal) {
    // Distance crossing zero in one frame, with the bonus exactly at bonusTime.
    auto* d = Stage<CareerDistance>("Stage_5", 60);
    d->neededDistance = 1;
    d->remainDistance = 1;
    d->bonusTime = 70;
    d->remainTime = 70;
    // 0.3 km past a goal of 1 km, so the remainder goes below zero while the value for display
    // stops at 0.
    score->totalDistance = 1.3f;
    Step();
    EXPECT_LT(d->remainDistance, 0);
    EXPECT_FLOAT_EQ(d->GetRemainValue(), 0);
    // Put back so that the deciding frame sees exactly the bonus time, whatever the last step took
    // off. Equal still earns the bonus.
    d->remainTime = 70;
    Step();
    EXPECT_EQ(d->careerState, State::completedWithBonus);
    // Deciding and saving are checked a frame apart.
    Step();
    EXPECT_TRUE(d->careerSaved);

    // Average speed exactly at the target succeeds; below it fails.
    score->totalDistance = 0;
    for (float over : {0.0f, 1.0f}) {
        auto* a = Stage<CareerAverageCheckPointSpeed>("Stage_6", 60);
        a->averageSpeed = 10;
        // Taken from the stage's own result, so the first pass compares equal floats and the
        // second asks for 1 more than was driven.
        a->desiredAverageSpeed = a->GetAverageSpeed() + over;
        a->remainDistance = 0;
        // More time than the clock ever holds, so success is plain completion without the bonus.
        a->bonusTime = 1000;
        Step();
        EXPECT_EQ(a->careerState, over == 0 ? State::completed : State::failed);
        engine::Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(CareerStageTest, CheckPointsSpreadAlongTheDistance) {
    auto* d = Stage<CareerDistance>("Stage_7", 60, false);
    d->neededDistance = 4;
    d->extraCheckPointNumber = 3;
    // The score comes last: the check points are laid in the step that follows, from the distance
    // and number set above.
    PlayerScore::instance() = score;
    Step();
    ASSERT_TRUE(manager->checkPoints);
    std::vector<float> z;
    for (auto& t : *manager->checkPoints) z.push_back(t->position().z);
    // Metres. The finish is first at 4000, then the three extra points at steps of 4000 / (3 + 1)
    // = 1000.
    EXPECT_EQ(z, (std::vector<float>{4000, 1000, 2000, 3000}));
    manager->RepositionCheckPoints(500);
    // Index 1 is the first extra point, since 0 is the finish; it moves from 1000 to 500.
    EXPECT_FLOAT_EQ((*manager->checkPoints)[1]->position().z, 500);
    d->checkPointTime = 5;
    const float before = d->remainTime;
    // Passing a check point adds its time to the clock, here 5 s.
    d->ExecuteCheckPointTask();
    EXPECT_FLOAT_EQ(d->remainTime, before + 5);
}

TEST(CareerDifficulty, DeficitAgainstTheThreshold) {
    using D = CareerBase::CareerDifficulty;
    struct Case { int required, power, until; D expect; };
    // The last number is the largest deficit still called hard. 230 against 200 lacks 30 and is
    // hard, 231 lacks 31 and is super hard, and no deficit or a surplus is easy.
    const Case cases[] = {{200, 200, 30, D::easy}, {230, 200, 30, D::hard}, {231, 200, 30, D::super_hard},
                          {150, 200, 30, D::easy}};
    for (const Case& c : cases) EXPECT_EQ(CareerBase::DifficultyOf(c.required, c.power, c.until), c.expect);
}

TEST(CareerTexts, BonusAndObjective) {
    CareerBase b;
    // The text shows whole seconds, so 12.4 reads as 12.
    b.bonusTime = 12.4f;
    EXPECT_EQ(b.bonusDescription(), "12 ثانیه مرحله رو زودتر انجام بده");
}

}  // namespace

#include "game/career/CareerPin.h"
#include "game/career/TileSnapper.h"
#include "game/data/StoredKeys.h"

namespace {

class CareerMapPartsTest : public teststate::GameStateFixture {};

TEST_F(CareerMapPartsTest, TilesOfTheReachedLevelsSnapOnceAndTheHighestLevelIsKept) {
    // Levels 10 and 5 are reached and 15 is not. With the last snapped level at 0, both reached
    // tiles still have their movement to make.
    StaticValues::careerNumber = 10;
    StaticValues::lastTileSnapping = 0;
    std::vector<TileSnapper*> tiles;
    // Two tiles of levels 10 and 5 finishing in one visit, one beyond the career.
    for (int level : {10, 5, 15}) {
        engine::GameObject* o = engine::GameObject::Create("Tile" + std::to_string(level));
        o->transform().localPosition = {8, 6, 0};
        auto* t = o->AddComponent<TileSnapper>();
        t->tileSnapAtLevel = level;
        // The level doubles as the target's z, so each tile's final place can be told apart.
        t->finalTilePos = {0, 0, static_cast<float>(level)};
        tiles.push_back(t);
    }
    // Long enough for both movements to end; a finished tile disables itself.
    Advance(8);
    EXPECT_FALSE(tiles[0]->enabled());
    EXPECT_FLOAT_EQ(tiles[0]->transform().localPosition.z, 10);
    EXPECT_FLOAT_EQ(tiles[1]->transform().localPosition.z, 5);
    EXPECT_FLOAT_EQ(tiles[2]->transform().localPosition.x, 8);  // not reached: left as it stands
    // The tile of level 5 finishes in the same visit and must not overwrite the higher level.
    EXPECT_EQ(StaticValues::lastTileSnapping, 10);
    EXPECT_EQ(Stored(StoredKeys::lastTileSnapping), "10");
    // The next visit puts the snapped tiles in place at once.
    engine::GameObject* again = engine::GameObject::Create("Again");
    again->transform().localPosition = {8, 6, 0};
    auto* t = again->AddComponent<TileSnapper>();
    t->tileSnapAtLevel = 10;
    t->finalTilePos = {0, 0, 10};
    // One frame is enough now: level 10 is already recorded as snapped, so the tile goes to its
    // place without the movement.
    Step();
    EXPECT_FLOAT_EQ(again->transform().localPosition.z, 10);
    EXPECT_FALSE(t->enabled());
}

TEST_F(CareerMapPartsTest, PinMarksAndLooks) {
    struct Case {
        int number, careerNumber;
        CareerBase::CareerState last;
        bool lock, key;
        bool passed;
    };
    // With careerNumber 1, stage 2 is open and stage 3 locked. Stage 4 would be locked by its
    // number, but its stored bonus shows the key instead of the lock.
    const Case cases[] = {
        {3, 1, CareerBase::CareerState::notCompleted, true, false, false},       // two ahead: locked
        {2, 1, CareerBase::CareerState::notCompleted, false, false, false},      // the next one
        {4, 1, CareerBase::CareerState::completedWithBonus, false, true, false},  // bonus shows through the lock
        {1, 1, CareerBase::CareerState::completed, false, false, true},          // passed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        StaticValues::careerNumber = c.careerNumber;
        engine::GameObject* stage = engine::GameObject::Create("Stage_" + std::to_string(c.number));
        // The pin has to find its stage two levels up, so nothing wakes until the whole tree and
        // the stored state are in place.
        stage->SetActive(false);
        auto* career = stage->AddComponent<CareerNearMiss>();
        engine::GameObject* holder = engine::GameObject::Create("PinRoot", stage);
        engine::GameObject* pinObject = engine::GameObject::Create("Pin", holder);
        auto* pin = pinObject->AddComponent<CareerPin>();
        pin->lockPin = engine::GameObject::Create("Lock", pinObject);
        pin->keyPin = engine::GameObject::Create("Key", pinObject);
        pin->lockPin->SetActive(false);
        pin->keyPin->SetActive(false);
        pin->sunShineImage = engine::GameObject::Create("Shine", pinObject)->AddComponent<engine::Image>();
        ExecDbQuery::InsertOrUpdateCareer("Stage_" + std::to_string(c.number) + "_NearMissCount_careerState",
                                          std::to_string(static_cast<int>(c.last)));
        stage->SetActive(true);
        Step(2);
        EXPECT_EQ(pin->careerController.get(), career);
        EXPECT_EQ(pin->lockPin->activeSelf(), c.lock);
        EXPECT_EQ(pin->keyPin->activeSelf(), c.key);
        // The colour follows careerNumber: stage 4 has its bonus stored but lies beyond 1 and does
        // not count as passed.
        EXPECT_EQ(pin->sunShineImage->color == pin->passedColor, c.passed);
        engine::Object::DestroyImmediate(stage);
    }
}

}  // namespace

#include "game/career/CareerFlagCreator.h"

namespace {

TEST_F(CareerStageTest, TheProgressBarPlacesAFlagPerCheckPointAndFollowsTheCar) {
    auto* d = Stage<CareerDistance>("Stage_8", 60, false);
    d->neededDistance = 2;
    d->remainDistance = 2;
    d->extraCheckPointNumber = 3;
    // The active career and the mode are set before the bar wakes, because it builds its flags
    // from them.
    SharedMenuData::state().activeCareer = d;
    StaticValues::gameMode = StaticValues::GameMode::career;
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->SetActive(false);
    auto* flags = bar->AddComponent<CareerFlagCreator>();
    flags->maxBarSize = 400;
    engine::GameObject* flag = engine::GameObject::Create("Flag", bar);
    engine::RectTransform::Of(flag);
    flag->SetActive(false);
    flags->flagObject = flag;
    flags->carRect = engine::RectTransform::Of(engine::GameObject::Create("Car", bar));
    bar->SetActive(true);
    Step();
    std::vector<float> xs;
    // Flags made from the template share the start of its name, so they are picked by prefix and
    // the template itself is left out.
    for (auto* t : bar->GetComponentsInChildren<engine::RectTransform>())
        if (t->gameObject() != flag && t->gameObject()->name.rfind("Flag", 0) == 0) xs.push_back(t->anchoredPosition.x);
    // Three check points divide the 400 wide bar into four parts of 100; the finish gets no flag
    // of its own.
    EXPECT_EQ(xs, (std::vector<float>{100, 200, 300}));
    d->remainDistance = 0.5f;
    Step();
    // 1.5 of 2 km are driven, so the car stands at 300 plus a fixed offset of 2.
    EXPECT_FLOAT_EQ(flags->carRect->anchoredPosition.x, 1500.0f / 2000.0f * 400 + 2);
    // The mode is static and would otherwise stay on career for whatever runs next.
    StaticValues::gameMode = StaticValues::GameMode::endless;
}

}  // namespace
