/*
 * Checks how the result of a race is turned into coins and experience. Most tests fill a
 * PlayerScore, choose the mode in StaticValues and read the rows and totals that Compute returns.
 * The others run the SetScoreItems coroutine, which shows the same rows one by one, pays through
 * the coin ports and stores the experience. The career stage and the daily prize come from ports
 * too, so mode, ports and score must be set before either call.
 */
#include "game/race/FinishGameBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/race/PlayerScore.h"
#include "tests/support/RaceFixture.h"

namespace {

using Mode = StaticValues::GameMode;
using Stage = FinishGameBoard::StageResult;

class FinishGameBoardTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        StaticValues::gameMode = Mode::endless;
        StaticValues::gameModeDirection = StaticValues::GameModeDirection::oneWay;
        score = engine::GameObject::Create("LevelController")->AddComponent<PlayerScore>();
        board = engine::GameObject::Create("Board")->AddComponent<FinishGameBoard>();
    }
    void TearDown() override {
        // These ports are static and their functions may refer to local variables of the finished
        // test. The save function needs no reset, since it belongs to the board.
        FinishGameBoard::port().setSilverCoinNumber = nullptr;
        FinishGameBoard::port().setGoldCoinNumber = nullptr;
        FinishGameBoard::port().activeStage = nullptr;
        FinishGameBoard::port().dailyBonusPrize = nullptr;
        RaceFixture::TearDown();
    }
    // In the endless mode this pays 3.25 × 150 = 487.5, cut to 487, for the distance, 12 × 30 =
    // 360 for the near misses, 25 for their score and 7.5 × 12 = 90 for the time at high speed:
    // 962 in all.
    void WorkedExample() {
        score->totalDistance = 3.25f;
        score->nearMissCount = 12;
        score->nearMissScore = 1240;
        score->totalHighSpeedTime = 7.5f;
    }
    PlayerScore* score = nullptr;
    FinishGameBoard* board = nullptr;
};

TEST_F(FinishGameBoardTest, EndlessWorkedExamplePays962CoinsAnd96Experience) {
    WorkedExample();
    const auto o = board->Compute(*score, 0);
    ASSERT_EQ(o.rows.size(), 4u);  // one-way: no opposite-lane row
    EXPECT_EQ(o.rows[0].cash, 487);
    EXPECT_EQ(o.rows[0].value, "3/25 کیلومتر");
    EXPECT_EQ(o.rows[1].cash, 360);
    EXPECT_EQ(o.rows[2].cash, 25);
    EXPECT_TRUE(o.rows[2].noMode);
    EXPECT_EQ(o.rows[2].value, "1,240");
    EXPECT_EQ(o.rows[3].cash, 90);
    EXPECT_EQ(o.rows[3].value, "7/50 ثانیه");
    EXPECT_EQ(o.totalCash, 962);
    // A tenth of the cash, without the fraction: 96.2 gives 96.
    EXPECT_EQ(o.xpGained, 96);
}

TEST_F(FinishGameBoardTest, PaysThroughTheWalletAndAddsExperienceOnce) {
    SetLevel(3, 100);
    StaticValues::silverCoinNo = 1000;
    int credited = -1, gold = -1, calls = 0;
    // The port receives the new balance, not the sum won: 1000 + 962 = 1962.
    FinishGameBoard::port().setSilverCoinNumber = [&](int v, bool total) {
        credited = v;
        ++calls;
        EXPECT_FALSE(total);
    };
    // Called with the unchanged balance even though this race wins no gold.
    FinishGameBoard::port().setGoldCoinNumber = [&](int v, bool) { gold = v; };
    WorkedExample();
    board->StartCoroutine(board->SetScoreItems(score, 0));
    Advance(0.5);
    EXPECT_FALSE(board->finished);  // the rows come one by one
    Advance(3);
    ASSERT_TRUE(board->finished);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(credited, 1000 + 962);
    EXPECT_EQ(gold, StaticValues::goldCoinNo);
    // The 100 points set above plus the 96 of this race.
    EXPECT_EQ(Stored("b6"), "196");
    EXPECT_EQ(board->items.size(), 4u);
    // The board is created bare, so the coroutine also has to run without a label for the total.
    EXPECT_EQ(board->txtTotalCash, nullptr);
}

// A payment or the experience that cannot be stored goes through the menu's save step (which
// tells the player) and the board still comes to its end.
TEST_F(FinishGameBoardTest, AStoreThatFailsIsReportedAndTheBoardStillEnds) {
    FinishGameBoard::port().setSilverCoinNumber = [](int, bool) { throw std::runtime_error("database or disk is full"); };
    std::vector<std::string> failed;
    // Runs one named store step and turns an exception into false, so that the coroutine can go on
    // after a failure.
    board->save = [&](const char* what, const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const std::exception&) {
            failed.push_back(what);
            return false;
        }
    };
    WorkedExample();
    board->skipAnim = true;
    board->StartCoroutine(board->SetScoreItems(score, 0));
    Advance(1);
    EXPECT_TRUE(board->finished);
    EXPECT_EQ(failed, std::vector<std::string>{"the coins"});
}

TEST_F(FinishGameBoardTest, SkippingGivesTheSameTotalsAtOnce) {
    SetLevel(3, 0);
    int credited = -1;
    FinishGameBoard::port().setSilverCoinNumber = [&](int v, bool) { credited = v; };
    StaticValues::silverCoinNo = 0;
    WorkedExample();
    // Must be set before the start: the coroutine then runs to its end inside StartCoroutine, and
    // the checks below need no Advance.
    board->skipAnim = true;
    board->StartCoroutine(board->SetScoreItems(score, 0));
    EXPECT_TRUE(board->finished);
    EXPECT_EQ(credited, 962);
    for (auto& item : board->items) EXPECT_TRUE(item->skipped);
}

TEST_F(FinishGameBoardTest, OtherModesUseTheBaseFactorsAndTwoWayAddsTheOppositeLane) {
    StaticValues::gameMode = Mode::timeTrail;
    StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
    WorkedExample();
    score->totalOppositeLineTime = 4;
    const auto o = board->Compute(*score, 0);
    ASSERT_EQ(o.rows.size(), 4u);  // no near-miss score row outside endless
    // The base factors are 100 for a kilometre, 15 for a near miss and 10 for a second at high
    // speed: 325, 180 and 75. The 4 s in the opposite lane pay 4 × 10 = 40.
    EXPECT_EQ(o.rows[0].cash, 325);
    EXPECT_EQ(o.rows[1].cash, 180);
    EXPECT_EQ(o.rows[2].cash, 75);
    EXPECT_EQ(o.rows[3].title, "حرکت در مسیر مخالف");
    EXPECT_EQ(o.rows[3].cash, 40);
}

TEST_F(FinishGameBoardTest, CareerStagePrizesAndExperience) {
    StaticValues::gameMode = Mode::career;
    score->totalDistance = 3;  // 300 coins from driving
    // In the stages below the first number is the result of this race and the second the one
    // before it: 1 is failed, 2 passed, 3 passed with the bonus. The fourth to sixth are the coin
    // prize, the gold prize and the experience prize. The last tells that the bonus was paid
    // before.
    struct Case {
        const char* name;
        Stage stage;
        int total, gold, xp;
        bool failed;
    };
    const Case cases[] = {
        {"first pass: prize, experience prize, no coin prize in the experience",
         {2, 0, 0, 500, 7, 50, false}, 800, 0, 50 + 30, false},
        {"first pass with bonus pays the gold coins", {3, 1, 0, 500, 7, 50, false}, 800, 7, 80, false},
        {"bonus gotten before is not paid again", {3, 3, 0, 25, 7, 50, true}, 325, 0, 30, false},
        {"passed before: reduced prize, no experience prize", {2, 2, 0, 25, 7, 50, false}, 325, 0, 30, false},
        {"failed: no prize, no stage experience", {1, 0, 0, 500, 7, 50, false}, 300, 0, 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FinishGameBoard::port().activeStage = [&] { return std::optional<Stage>(c.stage); };
        const auto o = board->Compute(*score, 0);
        // The prize row stands first even for a failed stage, where it adds nothing.
        EXPECT_EQ(o.rows[0].title, "جایزه برد");
        EXPECT_EQ(o.totalCash, c.total);
        EXPECT_EQ(o.goldPrize, c.gold);
        EXPECT_EQ(o.xpGained, c.xp);
        EXPECT_EQ(o.stageFailed, c.failed);
        if (c.failed) {
            EXPECT_TRUE(std::isinf(o.lastMaxScore));
        }
    }
}

TEST_F(FinishGameBoardTest, DailyRacePrizeInGoldOrSilver) {
    StaticValues::gameMode = Mode::dailyBonus;
    score->totalDistance = 2;  // 300 at the daily factor
    FinishGameBoard::port().activeStage = [] {
        return std::optional<Stage>(Stage{2, 0, 0, 0, 0, 40, false});
    };
    FinishGameBoard::port().dailyBonusPrize = [] {
        // The flag chooses the coin: true pays 3 gold coins and leaves the total at 300, false
        // adds the amount to the silver total.
        return std::optional<FinishGameBoard::DailyPrize>({true, 3});
    };
    auto o = board->Compute(*score, 0);
    EXPECT_EQ(o.rows[0].kind, FinishGameScoreItem::ItemType::DailyBonus_Key);
    EXPECT_EQ(o.goldPrize, 3);
    EXPECT_EQ(o.totalCash, 300);
    FinishGameBoard::port().dailyBonusPrize = [] {
        return std::optional<FinishGameBoard::DailyPrize>({false, 200});
    };
    o = board->Compute(*score, 0);
    EXPECT_EQ(o.goldPrize, 0);
    EXPECT_EQ(o.totalCash, 500);
    // Unlike in a career stage, the coin prize counts here: a tenth of 300 + 200 is 50, on top of
    // the stage's 40.
    EXPECT_EQ(o.xpGained, 40 + 50);
}

}  // namespace
