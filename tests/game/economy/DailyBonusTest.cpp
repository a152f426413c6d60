/*
 * Covers the daily race's arithmetic and its clock. The first tests are plain calculations on the
 * server's figures, the strip's days and pictures, and the packaged data. The fixture tests run
 * the time manager against a scripted server: it fetches the remaining time, counts it down on the
 * device clock, reports a race once taken, and fetches again. The stored "m1" says whether the
 * server has heard of the last taken race; while it is false, the report goes out before the next
 * fetch.
 */
#include <gtest/gtest.h>

#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusStrip.h"
#include "game/economy/DailyBonusTimeManager.h"
#include "game/economy/EconomyData.h"
#include "tests/game/net/NetFixture.h"

namespace {

using GiftData = DailyBonusTimeManager::GiftData;
using GS = DailyBonusTimeManager::GiftState;
using PT = DailyBonusPrize::PrizeType;

// The same prize bases as in the server reply scripted further down; only the day and the cycle
// length vary between cases.
GiftData Figures(int dailyIndex, int dailyMax) {
    GiftData d;
    d.keyBasePrize = 2;
    d.coinBase1 = 100;
    d.coinBase2 = 150;
    d.dailyIndex = dailyIndex;
    d.dailyMax = dailyMax;
    return d;
}

TEST(DailyBonusPrizeTest, ThePrizeOfEachDay) {
    struct Case {
        int day, dailyMax;
        PT type;
        int prize;
    };
    // The figures fit rounds of three days, two of coins and one of keys, with a multiplier that
    // grows by one each round. Day 7 opens round 3 and pays 100 x 3 = 300; day 9 closes it with 2
    // x 3 + 1 = 7 keys. Day 20 is of the same kind as day 14, in round 5, so it pays 150 x 5 =
    // 750.
    const Case cases[] = {
        {1, 30, PT::Coin, 100},
        {2, 30, PT::Coin, 150},
        {3, 30, PT::Key, 3},
        {6, 30, PT::Key, 5},
        {15, 30, PT::Key, 11},
        {20, 30, PT::Coin, 750},
        {40, 30, PT::Coin, 500},  // from day 16 on the kind's own day of 13 to 15
        // A short cycle restarts the multiplier: with 6 days, day 7 pays as day 1 again.
        {7, 6, PT::Coin, 100},
        {9, 6, PT::Key, 3},
        {12, 6, PT::Key, 5},
        // No cycle at all when the server's length is not positive.
        {7, 0, PT::Coin, 300},
        {9, -3, PT::Key, 7},
    };
    for (const Case& c : cases) {
        // Asked from today (day 1) with an offset, or from the day itself: the same prize.
        for (int today : {1, c.day}) {
            // The second argument counts days from today: day 20 is offset 19 when today is day 1,
            // and offset 0 when today is day 20.
            DailyBonusPrize p =
                DailyBonusManager::PrizeOfDay(Figures(today, c.dailyMax), c.day - today);
            EXPECT_EQ(p.prizeType, c.type) << c.day << "/" << c.dailyMax;
            EXPECT_EQ(p.prize, c.prize) << c.day << "/" << c.dailyMax;
        }
    }
}

TEST(DailyBonusStripTest, TodayStandsInTheThirdSlotOnceThereAreTwoDaysBefore) {
    // A 0 marks a slot with no day in it. Day 1 leaves two such slots and day 2 leaves one; from
    // day 3 on the list simply starts two days before today.
    EXPECT_EQ(DailyBonusStrip::Days(1, 5), (std::vector<int>{0, 0, 1, 2, 3}));
    EXPECT_EQ(DailyBonusStrip::Days(2, 5), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(DailyBonusStrip::Days(3, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    // A strip of four slots loses its last day, not its first, so today keeps the third place.
    EXPECT_EQ(DailyBonusStrip::Days(17, 4), (std::vector<int>{15, 16, 17, 18}));
    // The index counts from zero, so up to day 15 it is the day less one.
    EXPECT_EQ(DailyBonusStrip::PictureIndex(1), 0);
    EXPECT_EQ(DailyBonusStrip::PictureIndex(15), 14);
    EXPECT_EQ(DailyBonusStrip::PictureIndex(16), 12);  // day 13's picture
    EXPECT_EQ(DailyBonusStrip::PictureIndex(17), 13);  // day 14's
    EXPECT_EQ(DailyBonusStrip::PictureIndex(18), 11);  // day 12's
    EXPECT_EQ(DailyBonusStrip::TimerText(std::chrono::seconds(90061)), "01:01:01");
    EXPECT_EQ(DailyBonusStrip::TimerText(std::chrono::seconds(59)), "00:00:59");
}

TEST(DailyBonusDataTest, ThePackagedStagesAndPicturesRead) {
    const auto stages = EconomyData::LoadDailyStages();
    // These are minimum demands on data that may grow: each stage needs a car, at least one colour
    // to pick from and a positive time.
    ASSERT_GE(stages.size(), 4u);
    for (const auto& s : stages) {
        EXPECT_GT(s.car.carId, 0) << s.missionName;
        EXPECT_FALSE(s.car.colors.empty()) << s.missionName;
        EXPECT_GT(s.careerTime, 0) << s.missionName;
    }
    const auto pictures = EconomyData::LoadDayPictures();
    ASSERT_EQ(pictures.size(), 15u);
    EXPECT_EQ(pictures.front().day, 1);
    EXPECT_EQ(pictures.back().day, 15);
    // A line that does not parse is refused; the rest is read.
    EXPECT_EQ(
        EconomyData::ParseDayPictures("day\t1\t10\t10\tA\nday\tx\t1\t1\tB\nday\t16\t1\t1\tC\n")
            .size(),
        1u);
}

// The daily race's clock against the test server, on a device clock the test moves.
class DailyBonusTimeManagerTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        device = DateTime{2026, 6, 1, 12, 0, 0}.ToTimePoint();
        // The lambda reads the member at every call, so adding to `device` moves the manager's
        // clock at once, without waiting for real time.
        DailyBonusTimeManager::port().deviceNow = [this] { return device; };
        StaticValues::IOcompleted = true;
        // True means that no report is owed, so a start goes straight to the fetch. Tests about a
        // pending report set it to false before Start().
        StaticValues::serverGetGiftTime = true;
        // The reply holds the seconds left, the key base, the two coin bases, the day and the
        // cycle length. This one entry also serves the tests that fetch twice.
        server.Script("GetTimeToNextGift", {GameServer::Framed("120,2,100,150,3,30")});
        server.Script("GiftRecieved", {GameServer::Framed("OK")});
    }
    void TearDown() override { NetFixture::TearDown(); }
    // Call this after the test has set its statics and scripted replies, since the component
    // begins its work from them once the engine runs.
    DailyBonusTimeManager* Start() {
        auto* go = engine::GameObject::Create("DailyBonusManager");
        return go->AddComponent<DailyBonusTimeManager>();
    }
    std::chrono::system_clock::time_point device;
};

TEST_F(DailyBonusTimeManagerTest, CountsDownToTheNextRaceAndReportsTheTakenOne) {
    DailyBonusTimeManager* t = Start();
    ASSERT_TRUE(RunUntil([&] { return t->giftState == GS::TimerOn; }));
    EXPECT_EQ(t->giftData.dailyIndex, 3);
    EXPECT_EQ(t->giftData.dailyMax, 30);
    device += std::chrono::seconds(100);
    // The wait is longer than a second, so the countdown gets a chance to read the moved clock:
    // 120 - 100 leaves 20.
    Settle(1.5);
    EXPECT_EQ(t->giftState, GS::TimerOn);
    EXPECT_EQ(t->giftData.remainTime.count(), 20);
    device += std::chrono::seconds(20);
    Settle(1.5);
    EXPECT_EQ(t->giftState, GS::GiftAvailable);

    // The race starts: taken before the server hears of it, and saved so.
    t->ApplyGift();
    // Read before the engine runs again, so no reply can have arrived. If the app closed at this
    // point, the stored "False" would make the next start report the race.
    EXPECT_EQ(Stored("m1"), "False");
    // The server counts a request before the client has handled the answer, so the count alone
    // would let the test read "m1" too early.
    ASSERT_TRUE(RunUntil(
        [&] { return server.count("GiftRecieved") == 1 && t->giftState != GS::SendGiftReceived; }));
    EXPECT_EQ(Stored("m1"), "True");
    ASSERT_TRUE(RunUntil([&] { return t->giftState == GS::TimerOn; }));
    EXPECT_EQ(server.count("GetTimeToNextGift"), 2);
}

TEST_F(DailyBonusTimeManagerTest, ARaceTakenOfflineIsReportedAtTheNextStartFirst) {
    StaticValues::serverGetGiftTime = false;  // "m1" was left false
    DailyBonusTimeManager* t = Start();
    ASSERT_TRUE(RunUntil([&] { return t->giftState == GS::TimerOn; }));
    auto all = server.received();
    ASSERT_GE(all.size(), 2u);
    // The order matters as well as the presence: the server must know of the taken race before it
    // is asked for the time to the next one.
    EXPECT_EQ(all[0].command, "GiftRecieved");
    EXPECT_EQ(all[1].command, "GetTimeToNextGift");
}

TEST_F(DailyBonusTimeManagerTest, ResumingTheAppFetchesTheCountdownAgainUnlessAVideoPlays) {
    DailyBonusTimeManager* t = Start();
    ASSERT_TRUE(RunUntil([&] { return t->giftState == GS::TimerOn; }));
    t->isVideoPlaying = true;
    engine::Engine::SendApplicationPause(false);
    EXPECT_EQ(t->giftState, GS::TimerOn);
    t->isVideoPlaying = false;
    // Going into the background leaves the state alone; only the return from it starts a new
    // fetch.
    engine::Engine::SendApplicationPause(true);
    EXPECT_EQ(t->giftState, GS::TimerOn);
    engine::Engine::SendApplicationPause(false);
    // The state changes within the call itself, before any reply, so the old countdown is not
    // taken as current meanwhile.
    EXPECT_EQ(t->giftState, GS::GetGiftData);
    ASSERT_TRUE(RunUntil([&] { return t->giftState == GS::TimerOn; }));
    EXPECT_EQ(server.count("GetTimeToNextGift"), 2);
}

TEST_F(DailyBonusTimeManagerTest, ARepliesThatAreNotSixNumbersAreAskedAgainLater) {
    // The first reply has too few fields and the second has six with one that is no number. Each
    // costs one more request, so the good reply is the third.
    server.Script("GetTimeToNextGift",
                  {GameServer::Framed("120,2,100"), GameServer::Framed("1,2,x,4,5,6"),
                   GameServer::Framed("60,2,100,150,1,0")});
    DailyBonusTimeManager* t = Start();
    ASSERT_TRUE(RunUntil([&] { return t->giftState == GS::TimerOn; }, 60));
    EXPECT_EQ(server.count("GetTimeToNextGift"), 3);
    // A cycle length of 0 is a valid number and is accepted; the prize calculation then runs
    // without a cycle.
    EXPECT_EQ(t->giftData.dailyMax, 0);
}

TEST_F(DailyBonusTimeManagerTest, WithoutAnAccountTheReportIsTriedAgainNotLeftConnecting) {
    // The id "0" stands for having no account yet.
    StaticValues::userId = "0";
    StaticValues::serverGetGiftTime = false;
    DailyBonusTimeManager* t = Start();
    ASSERT_TRUE(RunUntil([&] { return t->inited && t->isWorking; }));
    // Time passes with the report still owed, and nothing may reach the server without an account.
    Settle(5.5);
    EXPECT_EQ(server.count("GiftRecieved"), 0);
    // The account arrives during the session: the next try reaches the server.
    StaticValues::userId = "17";
    ASSERT_TRUE(RunUntil([&] { return t->giftState == GS::TimerOn; }, 30));
    EXPECT_EQ(server.count("GiftRecieved"), 1);
}

// A report that throws as it is sent, and one the transport gives up on, are both sent again
// after a while: the race does not stay "connecting" for the session, and "m1" turns true
// only once the server has it.
TEST_F(DailyBonusTimeManagerTest, AReportThatThrowsOrFailsIsSentAgainLater) {
    StaticValues::serverGetGiftTime = false;
    // The executer is copied before it is replaced, so the hook can still pass requests on and the
    // test can put it back at the end.
    auto forward = InternetTaskExecuter::state().requestExecuter;
    ASSERT_TRUE(forward);
    int reports = 0;
    InternetTaskExecuter::state().requestExecuter = [&, forward](NetRequest request, NetCallback done) {
        if (request.request.find("GiftRecieved") != std::string::npos) {
            // Attempts are counted here, before they can fail: the first throws, the second
            // returns an error and the third is forwarded. That is why `reports` ends at 3 while
            // the server counts 1.
            ++reports;
            if (reports == 1) throw std::runtime_error("no connection object");
            if (reports == 2) return done(NetResponse<std::string>::Error("No Response"));
        }
        forward(std::move(request), std::move(done));
    };
    DailyBonusTimeManager* t = Start();
    ASSERT_TRUE(RunUntil([&] { return reports == 1; }));
    EXPECT_EQ(t->giftState, GS::SendGiftReceived);
    ASSERT_TRUE(RunUntil([&] { return reports == 2; }, 10)) << "a report that threw is never sent again";
    EXPECT_NE(Stored("m1"), "True");
    ASSERT_TRUE(RunUntil([&] { return t->giftState == GS::TimerOn; }, 20)) << "a failed report stays connecting";
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(server.count("GiftRecieved"), 1);
    EXPECT_EQ(Stored("m1"), "True");
    EXPECT_FALSE(t->isWorking);
    // The hook refers to the local counter, so it is taken out before the test returns.
    InternetTaskExecuter::state().requestExecuter = forward;
}

}  // namespace
