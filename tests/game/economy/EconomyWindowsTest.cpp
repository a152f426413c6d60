/*
 * Opens the economy windows from their prefabs, moves frames and time forward, and checks both
 * what a window shows and what it wrote to the store. Each test starts from the same stored
 * balances, so the expected amounts are sums on top of them. Texts are read straight from the
 * window's component, while money is read back through Stored, which proves that a prize was saved
 * and not just displayed. Server replies are scripted, and the clock and the race's hooks are
 * reached through port objects, so no real server or race is needed.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "game/economy/AppReviewWindow.h"
#include "game/economy/GiftController.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/LevelUp.h"
#include "game/economy/PrizeWindow.h"
#include "game/economy/ReagentPanel.h"
#include "game/economy/SocialNetworkPrizeEnabler.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/FinishGameBoard.h"
#include "tests/game/economy/EconomyUiFixture.h"

namespace {

class EconomyWindowsTest : public EconomyUiFixture {
protected:
    void SetUp() override {
        EconomyUiFixture::SetUp();
        // Silver is stored in l1, gold in l2 and keys in l3, so a test begins at 100, 5 and 1.
        // Changing these numbers shifts nearly all the amounts expected below.
        Balances(100, 5, 1);
    }
    // Null comes back both when the prefab cannot be made and when its root lacks the component,
    // so one check by the caller covers both cases.
    template <class T>
    T* Window(const std::string& prefab) {
        engine::GameObject* w = engine::Prefabs::Instantiate(prefab);
        return w != nullptr ? w->GetComponent<T>() : nullptr;
    }
};

TEST_F(EconomyWindowsTest, LevelUpPaysTheNewLevelInGoldOnceAsItOpens) {
    StaticValues::level = 7;
    LevelUp* w = Window<LevelUp>("LevelUpWindow");
    ASSERT_NE(w, nullptr);
    // One frame is enough for the payment: 5 gold plus 7 for the new level gives 12. The level
    // text still reads 6 here, because the animation changes it later.
    Step(1);
    EXPECT_EQ(Stored("l2"), "12");
    EXPECT_EQ(w->levelText->text(), "6");
    w->CloseWindow();  // closed at once: the prize stays paid, and only once
    Advance(1.0);
    EXPECT_EQ(Stored("l2"), "12");
    EXPECT_EQ(Stored("l5"), "<none>");  // a prize, not a spend
}

TEST_F(EconomyWindowsTest, TheLevelUpAnimationShowsTheLevelAndThePrize) {
    StaticValues::level = 3;
    LevelUp* w = Window<LevelUp>("LevelUpWindow");
    // After 2.5 seconds the animation has reached its end: the text has moved on to the level
    // itself, the prize equals the level, and the skip control is hidden.
    Advance(2.5);
    EXPECT_EQ(w->levelText->text(), "3");
    EXPECT_EQ(w->prizeValue->text(), "3");
    EXPECT_EQ(w->labelText->persianText, "به سطح 2 رسیدی!");
    EXPECT_FALSE(w->skipAnim->activeSelf());
}

TEST_F(EconomyWindowsTest, ThePrizeWindowPaysThePendingPrizesAtOnce) {
    StaticValues::keyPrize = 5;
    PrizeWindow* w = Window<PrizeWindow>("PrizeWindow");
    ASSERT_NE(w, nullptr);
    // No frame has run since the prefab was made, so the payment has to happen while the window is
    // being created.
    EXPECT_EQ(Stored("l1"), "100");
    // The 5 in keyPrize raises l2 from 5 to 10 and leaves l3 at 1.
    EXPECT_EQ(Stored("l2"), "10");
    EXPECT_EQ(Stored("l3"), "1");
    // Paying also clears the pending amounts. Were they left in place, the second window opened
    // below would pay them again.
    EXPECT_EQ(StaticValues::coinPrize + StaticValues::keyPrize + StaticValues::primaryKeyPrize, 0);
    EXPECT_EQ(w->keyPrize->text(), "5×");
    EXPECT_EQ(w->txtDescription->persianText, PrizeWindow::kDefaultDescription);
    // The start-up task queues it through the window queue.
    StaticValues::coinPrize = 40;
    ASSERT_TRUE(InternetTaskExecuter::port().showPrizeWindow);
    InternetTaskExecuter::port().showPrizeWindow();
    Step(2);
    EXPECT_EQ(Stored("l1"), "140");
}

TEST_F(EconomyWindowsTest, AReferralCodeIsFilteredCheckedAndPaid) {
    StaticValues::userStringId = "MYCODE";
    // The first number goes to silver, 100 + 200 = 300, and the second to gold, 5 + 3 = 8. The
    // third does not change the keys, which stay at 1.
    server.Script("CheckReagent", {GameServer::Framed("200,3,9")});
    ReagentPanel* p = Window<ReagentPanel>("ReagentPanel");
    ASSERT_NE(p, nullptr);
    Step(1);
    // Hyphen and comma are stripped as the text is set. The five characters that remain do not
    // enable the button, while the six of MYCODE do.
    p->inputUserId->setText("ab-c,d1");
    EXPECT_EQ(p->inputUserId->text(), "abcd1");
    EXPECT_FALSE(p->btnCheckReagent->interactable());
    p->inputUserId->setText("MYCODE");
    EXPECT_TRUE(p->btnCheckReagent->interactable());
    p->btnCheckReagent_Click();  // one's own code never reaches the server
    EXPECT_TRUE(p->understandPanel->activeSelf());
    EXPECT_EQ(p->txtUnderstandTitle->persianText, "آیدی نادرست");
    // This leaves time for a request to go out; without the wait, a count of zero would prove
    // nothing.
    Settle(0.3);
    EXPECT_EQ(server.count("CheckReagent"), 0);

    p->inputUserId->setText("K7Q2ZX");
    p->btnCheckReagent_Click();
    ASSERT_TRUE(RunUntil([&] { return Stored("l1") == "300"; }));
    EXPECT_EQ(Stored("l2"), "8");
    EXPECT_EQ(Stored("l3"), "1");
    EXPECT_EQ(server.received("CheckReagent").at(0).fields.at(0), "K7Q2ZX");
    EXPECT_EQ(PrizeWindow::state().description, "تبریک!! جایزه معرفی رو دریافت کردی!");
}

TEST_F(EconomyWindowsTest, AnUnregisteredCodeShowsThePanelsOwnText) {
    server.Script("CheckReagent", {GameServer::Framed("NONE")});
    ReagentPanel* p = Window<ReagentPanel>("ReagentPanel");
    Step(1);
    // The prefab's text is saved before the request, so the test does not depend on its wording,
    // only on the NONE reply leaving it alone.
    const std::string own = p->txtUnderstandDescription->persianText;
    p->inputUserId->setText("ABCDEF");
    p->btnCheckReagent_Click();
    ASSERT_TRUE(RunUntil([&] { return p->understandPanel->activeSelf(); }));
    EXPECT_EQ(p->txtUnderstandDescription->persianText, own);
    EXPECT_EQ(Stored("l1"), "100");
}

TEST_F(EconomyWindowsTest, TheReviewPromptEndsOnOkAndNeverButNotOnLater) {
    engine::Settings::Set("opener.command", "");
    struct Case {
        void (AppReviewWindow::*answer)();
        bool ended;
    };
    for (const Case& c : {Case{&AppReviewWindow::Later, false}, Case{&AppReviewWindow::Never, true},
                          Case{&AppReviewWindow::Ok, true}}) {
        // Never and Ok leave the flag set, so memory and the stored a5 are both put back before
        // the next answer is tried.
        StaticValues::appReviewed = false;
        StaticValues::UpdateData("a5", "false");
        AppReviewWindow* w = Window<AppReviewWindow>("AppReviewWindow");
        Step(1);
        (w->*c.answer)();
        EXPECT_EQ(StaticValues::appReviewed, c.ended);
        EXPECT_EQ(Stored("a5"), c.ended ? "true" : "false");
        Advance(0.5);
    }
}

TEST_F(EconomyWindowsTest, TheVideoGiftGivesOneGoldCoinEveryFiveHundredSeconds) {
    StaticValues::careerNumber = 3;
    const auto now = DateTime{2026, 6, 1, 12, 0, 0}.ToTimePoint();
    // The clock stands still at one moment, so no time passes between taking the gift and asking
    // for the wait, which therefore reads the full 500 seconds.
    StaticValues::port().trustedClockNow = [now] { return now; };
    engine::GameObject* bar = engine::GameObject::Create("TopMenu");
    auto* gift = bar->AddComponent<GiftController>();
    engine::GameObject* button = engine::GameObject::Create("Gift", bar);
    gift->giftObject = button;
    gift->txtTimer = engine::GameObject::Create("Timer", bar)->AddComponent<engine::Text>();
    auto* window = engine::Prefabs::Instantiate("GiftWindow")->GetComponent<GiftWindow>();
    // The window starts hidden, so finding it active after the click shows that the gift itself
    // opened it.
    window->gameObject()->SetActive(false);
    gift->giftWindow = window;
    Step(1);
    EXPECT_FALSE(button->activeSelf());                           // no video ready yet
    ASSERT_TRUE(RunUntil([&] { return button->activeSelf(); }));  // a video is ready
    EXPECT_FALSE(gift->timerObject->activeSelf());
    gift->btnGift_Click();
    // The gift adds one gold coin to the starting 5.
    ASSERT_TRUE(RunUntil([&] { return Stored("l2") == "6"; }));
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->txtDesc->persianText, "تبریک! 1 سکه طلا جایزه گرفتی");
    EXPECT_NEAR(GiftController::SecondsToGift(), 500, 1);
}

TEST_F(EconomyWindowsTest, NoVideoGiftBeforeTheThirdCareerStage) {
    StaticValues::careerNumber = 2;
    engine::GameObject* bar = engine::GameObject::Create("TopMenu");
    auto* gift = bar->AddComponent<GiftController>();
    engine::GameObject* button = engine::GameObject::Create("Gift", bar);
    gift->giftObject = button;
    // Below stage 3 the controller also disables itself, so the button is not merely waiting for a
    // video.
    Advance(1.5);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(gift->enabled());
}

TEST_F(EconomyWindowsTest, ATakenSocialPrizeTakesItsButtonAway) {
    StaticValues::UpdateData("m14", "true");
    engine::GameObject* taken = engine::GameObject::Create("Insta");
    // Both objects are inactive while the component is added, so its key is already set when
    // activation lets it run.
    taken->SetActive(false);
    taken->AddComponent<SocialNetworkPrizeEnabler>()->key = "m14";
    engine::GameObject* open = engine::GameObject::Create("Telegram");
    open->SetActive(false);
    open->AddComponent<SocialNetworkPrizeEnabler>()->key = "m13";
    taken->SetActive(true);
    open->SetActive(true);
    Step(1);
    EXPECT_EQ(Find("Insta"), nullptr);
    EXPECT_NE(Find("Telegram"), nullptr);
}

TEST_F(EconomyWindowsTest, TheRaceReachesTheEconomyThroughItsHooks) {
    ASSERT_TRUE(FinishGameBoard::port().giftWindow);
    FinishGameBoard::port().giftWindow(500);  // the doubled coins of the finish board
    EXPECT_EQ(Stored("l1"), "600");
    ASSERT_TRUE(FinishGameBoard::port().setGoldCoinNumber);
    // This sets the balance instead of adding to it: gold becomes 9, not 5 + 9 = 14.
    FinishGameBoard::port().setGoldCoinNumber(9, false);
    EXPECT_EQ(Stored("l2"), "9");
    ASSERT_TRUE(ContinueGameWindow::port().applyContinueGameAfterCrash);
    // 10 is more than the 9 gold held, so it is refused and nothing is taken; the 8 that follows
    // leaves 1.
    EXPECT_FALSE(ContinueGameWindow::port().applyContinueGameAfterCrash(10));
    EXPECT_TRUE(ContinueGameWindow::port().applyContinueGameAfterCrash(8));
    EXPECT_EQ(Stored("l2"), "1");
    ContinueGameWindow::port().openNoCoinWindow();
    Step(1);
    EXPECT_NE(Find("NoCoinsWindow(Clone)"), nullptr);
    StaticValues::level = 4;
    ASSERT_NE(FinishGameBoard::port().openLevelUpWindow(), nullptr);
    Step(1);
    // The level-up window opened through the hook pays as well: the 1 gold left plus 4 for the
    // level.
    EXPECT_EQ(Stored("l2"), "5");
}

}  // namespace
