// Club-event prizes: fetched at start-up, offered one window at a time on the main menu,
// credited once when claimed, and refused when the server's amounts are negative.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/social/EventPrizeData.h"
#include "game/social/EventPrizeManager.h"
#include "game/social/EventPrizeWindow.h"
#include "game/scenes/EventScenes.h"
#include "tests/game/economy/EconomyUiFixture.h"
#include "tests/support/ClubEventServer.h"

namespace {

TEST(EventPrizeRows, RowsReadWithDefaultsAndNegativeAmountsAreRefused) {
    auto p = EventPrizeData::Parse("p1,5,300,2,well done,Weekend");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->prizeId, "p1");
    EXPECT_EQ(p->goldCoinPrize, 5);
    EXPECT_EQ(p->silverCoinPrize, 300);
    EXPECT_EQ(p->keyPrize, 2);
    EXPECT_EQ(p->message, "well done");
    EXPECT_EQ(p->title, "Weekend");
    p = EventPrizeData::Parse("p2,x,,7.9,m,t");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->goldCoinPrize, 0);
    EXPECT_EQ(p->silverCoinPrize, 0);
    EXPECT_EQ(p->keyPrize, 7);
    // Beyond the range of a balance: held at its end.
    EXPECT_EQ(EventPrizeData::Parse("p3,99999999999,0,0,m,t")->goldCoinPrize, std::numeric_limits<int>::max());
    for (const char* bad : {"p4,-5,0,0,m,t", "p5,0,-1,0,m,t", "p6,0,0,-2e3,m,t", "p7,1,2,3,m", ",1,2,3,m,t", ""})
        EXPECT_FALSE(EventPrizeData::Parse(bad)) << bad;
    EXPECT_EQ(EventPrizeData::ParseAll("NONE").size(), 0u);
    EXPECT_EQ(EventPrizeData::ParseAll("a,1,1,1,m,t*b,-1,0,0,m,t*c,0,0,1,m,t").size(), 2u);
    // A credit never wraps round.
    EXPECT_EQ(EventPrizeData::Plus(std::numeric_limits<int>::max() - 3, 10), std::numeric_limits<int>::max());
    EXPECT_EQ(EventPrizeData::Plus(100, 25), 125);
}

class EventPrizeTest : public EconomyUiFixture {
protected:
    void SetUp() override {
        EconomyUiFixture::SetUp();
        EventScenes::Register();
        Balances(1000, 20, 3);
    }
    EventPrizeWindow* Window() {
        auto* w = engine::GameObject::FindObjectOfType<EventPrizeWindow>();
        return w && !w->gameObject()->IsBeingDestroyed() ? w : nullptr;
    }
    void StartManager() {
        engine::GameObject::Create("EventPrizeManager", manager)->AddComponent<EventPrizeManager>();
    }
    ClubEventServer events{server};
};

TEST_F(EventPrizeTest, PrizesWaitForTheMainMenuAndAreCreditedOneAfterAnother) {
    events.AddPrize({"p1", "5", "300", "1", "first", "Weekend"});
    events.AddPrize({"bad", "-50", "0", "0", "negative", "Broken"});
    events.AddPrize({"p2", "0", "0", "4", "second", "Friday"});
    StartManager();
    ASSERT_TRUE(RunUntil([&] { return server.count("GetEventPrizes") == 1; }));
    Settle(0.5);
    EXPECT_EQ(Window(), nullptr);  // not before the main menu
    SharedMenuData::state().menuName = "MainMenu";
    ASSERT_TRUE(RunUntil([&] { return Window() != nullptr; }));
    EventPrizeWindow* w = Window();
    EXPECT_EQ(w->prizeData.prizeId, "p1");
    EXPECT_EQ(w->txtSilverCoin->text(), "300");
    EXPECT_EQ(w->txtGlodCoin->text(), "5");
    // Two presses send one claim and credit once.
    w->btnGetPrize_Click();
    w->btnGetPrize_Click();
    ASSERT_TRUE(RunUntil([&] { return Window() == nullptr || Window() != w; }));
    EXPECT_EQ(server.count("EventPrizeRecieved"), 1);
    EXPECT_EQ(StaticValues::silverCoinNo, 1300);
    EXPECT_EQ(StaticValues::goldCoinNo, 25);
    EXPECT_EQ(StaticValues::keyNumber, 4);
    // The next one comes once the first is gone; the negative one is never offered.
    ASSERT_TRUE(RunUntil([&] { return Window() != nullptr; }));
    EXPECT_EQ(Window()->prizeData.prizeId, "p2");
    Window()->btnGetPrize_Click();
    ASSERT_TRUE(RunUntil([&] { return server.count("EventPrizeRecieved") == 2 && Window() == nullptr; }));
    Settle(1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(StaticValues::keyNumber, 8);
    EXPECT_EQ(StaticValues::goldCoinNo, 25);
    EXPECT_EQ(events.PrizesLeft(), 1u);  // the refused one stays with the server
}

TEST_F(EventPrizeTest, AClaimTheServerRefusesCreditsNothingAndClosingLeavesThePrize) {
    events.AddPrize({"p1", "5", "0", "0", "first", "Weekend"});
    server.Script("EventPrizeRecieved", {GameServer::Framed("FAIL")});
    SharedMenuData::state().menuName = "MainMenu";
    StartManager();
    ASSERT_TRUE(RunUntil([&] { return Window() != nullptr; }));
    EventPrizeWindow* w = Window();
    w->btnGetPrize_Click();
    ASSERT_TRUE(RunUntil([&] { return w->cannotConnectPanel->activeSelf(); }));
    EXPECT_EQ(StaticValues::goldCoinNo, 20);
    w->btnOK_CannotConnectPanel();
    EXPECT_FALSE(w->cannotConnectPanel->activeSelf());
    w->CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return Window() == nullptr; }));
    EXPECT_EQ(events.PrizesLeft(), 1u);
    EXPECT_EQ(StaticValues::goldCoinNo, 20);
}

}  // namespace
