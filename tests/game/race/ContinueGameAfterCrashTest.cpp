/*
 * Checks the two windows that offer to go on with a race for gold coins, one after a crash and one
 * after the time runs out. The tests put their own functions into the windows' static ports, press
 * the buttons by calling the click handlers, and let time pass with Step and Advance. The crash
 * tests then read the outcome from the PlayerStrikeDetection on the car: keyNo goes to 1 for a
 * paid continue, gameEnded becomes true when the race is over. The ports outlive a test, so both
 * fixtures set them back to null.
 */
#include "game/race/ContinueGameAfterCrash.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/SharedMenuData.h"
#include "game/race/PlayerStrikeDetection.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(ContinuePriceTest, DoublesWithEveryStrikeAndSaturates) {
    struct Case {
        int strike;
        int price;
    };
    // The price is 2^(strike - 1): strike 4 gives 8 and strike 31 gives 2^30. Strike 32 would need
    // 2^31, which an int cannot hold, so from there on the price stays at INT_MAX.
    for (Case c : {Case{1, 1}, {2, 2}, {3, 4}, {4, 8}, {11, 1024}, {31, 1 << 30}, {32, INT_MAX},
                   {33, INT_MAX}, {1000, INT_MAX}})
        EXPECT_EQ(ContinueGameAfterCrash::Price(c.strike), c.price) << c.strike;
}

class ContinueWindowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        car = engine::GameObject::Create("Car");
        car->tag = "PlayerCar";
        strike = car->AddComponent<PlayerStrikeDetection>();
        // Create() takes no arguments, so the window gets the strike from the scene. Strike 3
        // makes the price 2^2 = 4, the sum the tests below expect.
        strike->strikeNo = 3;
        StaticValues::goldCoinNo = 1234;
    }
    void TearDown() override {
        // The port functions refer to local variables of a test body that has ended, so they must
        // not be called after this point.
        ContinueGameWindow::port().applyContinueGameAfterCrash = nullptr;
        ContinueGameWindow::port().openNoCoinWindow = nullptr;
        EngineFixture::TearDown();
    }
    engine::GameObject* car = nullptr;
    PlayerStrikeDetection* strike = nullptr;
};

TEST_F(ContinueWindowTest, ShowsThePriceAndPaysOnceForBothButtons) {
    int payments = 0;
    ContinueGameWindow::port().applyContinueGameAfterCrash = [&](int price) {
        ++payments;
        EXPECT_EQ(price, 4);
        return true;
    };
    ContinueGameAfterCrash* w = ContinueGameAfterCrash::Create();
    EXPECT_EQ(w->neededGoldCoin, 4);
    EXPECT_EQ(w->txtNeededKey->text(), "×4");
    EXPECT_EQ(w->txtTotalOwnedKey->text(), "1,234");
    EXPECT_EQ(w->txtDescription->persianText.find('X'), std::string::npos);
    EXPECT_FALSE(StaticValues::isGameRunning);
    w->btnContinueGame_Click();
    w->btnNoThank_Click();  // the same frame: taken already
    Advance(0.5);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(strike->keyNo, 1);       // the paid continue puts the car back
    EXPECT_FALSE(strike->gameEnded);   // and does not end the race
}

TEST_F(ContinueWindowTest, FailedPaymentRestartsTheCountdownAndReopensTheButtons) {
    bool rich = false;
    // Captured by reference: the same function refuses the first payment and accepts the second,
    // once rich is set.
    ContinueGameWindow::port().applyContinueGameAfterCrash = [&](int) { return rich; };
    bool noCoins = false;
    ContinueGameWindow::port().openNoCoinWindow = [&] {
        noCoins = true;
        // The crash window goes by the name of the top menu. Its countdown stays stopped while
        // another name stands here and starts again after the test writes its own name back.
        SharedMenuData::state().topMenuName = "NoCoinWindow";
    };
    ContinueGameAfterCrash* w = ContinueGameAfterCrash::Create();
    Advance(3);  // part of the countdown passes
    w->btnContinueGame_Click();
    EXPECT_TRUE(noCoins);
    EXPECT_TRUE(w->noCoinStoped);
    // 3 s and 10 s together are well past the 5.5 s in which a running countdown ends the race.
    Advance(10);  // the countdown is stopped while the no-coins window is open
    EXPECT_FALSE(strike->gameEnded);
    SharedMenuData::state().topMenuName = "ContinueAfterCrash";  // the no-coins window closed
    Step();
    EXPECT_TRUE(w->started);
    EXPECT_EQ(w->n, 0);
    // 3 + 4 = 7 s would have ended the first countdown, while 4 s of a new one do not.
    Advance(4);  // a whole countdown again, not what was left of the first
    EXPECT_FALSE(strike->gameEnded);
    rich = true;
    w->btnContinueGame_Click();
    Advance(0.5);
    EXPECT_EQ(strike->keyNo, 1);
}

TEST_F(ContinueWindowTest, CountdownEndEndsTheRace) {
    ContinueGameAfterCrash::Create();
    // At this scale 5.5 s are only 0.0055 s of scaled time, so a countdown in scaled time would
    // not end here.
    engine::Time::timeScale = 0.001;
    Advance(5.5);
    EXPECT_TRUE(strike->gameEnded);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(strike->keyNo, 0);
}

TEST_F(ContinueWindowTest, NoThanksEndsTheRace) {
    ContinueGameAfterCrash* w = ContinueGameAfterCrash::Create();
    w->btnNoThank_Click();
    Advance(0.5);
    EXPECT_TRUE(strike->gameEnded);
    EXPECT_TRUE(strike->carCrashedSetted);
}

}  // namespace

#include "game/race/ContinueGameAfterTimeUp.h"
#include "game/race/ContinueGameCloseHandler.h"

namespace {

TEST(TimeUpPriceTest, DoublesPerTimeUpOfTheStage) {
    // The price is 2^n with n counted from 0, so the first time-up costs 1 and n = 31 is the first
    // to reach INT_MAX. The crash price counts its strikes from 1.
    for (auto [n, price] : {std::pair{0, 1}, {1, 2}, {2, 4}, {10, 1024}, {30, 1 << 30}, {31, INT_MAX}, {64, INT_MAX}})
        EXPECT_EQ(ContinueGameAfterTimeUp::Price(n), price) << n;
}

class TimeUpWindowTest : public EngineFixture {
protected:
    void TearDown() override {
        ContinueGameAfterTimeUp::port().activeCareerTimeUpNo = nullptr;
        ContinueGameAfterTimeUp::port().hasAd = nullptr;
        ContinueGameAfterTimeUp::port().showNewVideo = nullptr;
        ContinueGameAfterTimeUp::port().setCareerContinued = nullptr;
        EngineFixture::TearDown();
    }
};

TEST_F(TimeUpWindowTest, FirstTimeUpOffersAVideoWhenOneIsReady) {
    int timeUps = 0;
    ContinueGameAfterTimeUp::port().activeCareerTimeUpNo = [&] {
        return std::optional<int>(timeUps);
    };
    ContinueGameAfterTimeUp::port().hasAd = [] { return true; };
    int continued = 0;
    ContinueGameAfterTimeUp::port().setCareerContinued = [&] { ++continued; };
    // Calling done(true) at once plays a video that was watched to its end.
    ContinueGameAfterTimeUp::port().showNewVideo = [](std::function<void(bool)> done) {
        done(true);
    };
    auto* w = ContinueGameAfterTimeUp::Create();
    EXPECT_TRUE(w->panelWithVideo->activeSelf());
    EXPECT_FALSE(w->panelWithoutVideo->activeSelf());
    w->btnContinueGameWithVideo_Click();
    Advance(0.5);
    EXPECT_EQ(continued, 1);
    timeUps = 1;
    // timeUps is now 1, so the price is 2^1 = 2. hasAd still returns true, yet the video is no
    // longer offered.
    auto* second = ContinueGameAfterTimeUp::Create();
    EXPECT_EQ(second->neededGoldCoin, 2);
    EXPECT_FALSE(second->panelWithVideo->activeSelf());
    EXPECT_EQ(second->txtNeededKey->text(), "×2");
}

TEST_F(TimeUpWindowTest, WithoutAStageNoPriceAndNoCountdown) {
    // No port is set, so the window has no time-up count to make a price from.
    auto* w = ContinueGameAfterTimeUp::Create();
    EXPECT_FALSE(w->started);
    EXPECT_FALSE(w->timeLineAnim->gameObject()->activeSelf());
}

TEST_F(ContinueWindowTest, TheBackKeyLeavesTheWindowOpen) {
    // A Ref, so that ASSERT_TRUE(w) below can tell whether the window still exists.
    engine::Ref<ContinueGameAfterCrash> w = ContinueGameAfterCrash::Create();
    EXPECT_EQ(SharedMenuData::state().topMenuName, "ContinueAfterCrash");
    EXPECT_EQ(SharedMenuData::state().previousMenuName, "ContinueAfterCrash");
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Advance(1);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->started);
    EXPECT_EQ(w->n, 0);
    EXPECT_EQ(SharedMenuData::state().topMenuName, "ContinueAfterCrash");
}

}  // namespace
