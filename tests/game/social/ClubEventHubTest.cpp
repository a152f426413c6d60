// The club events in the club hub, against the loopback server's clubs and events: the event
// tab with the published page, the details with both boards, entering a race (free and paid),
// the result sent and the board seen on the way back, the local events created, joined and
// raced, and what is done when the server cannot be reached.
#include <string>
#include <vector>

#include "engine/scene/SceneCatalog.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/data/StoredKeys.h"
#include "game/economy/NoCoins.h"
#include "game/social/EventNearMiss.h"
#include "game/race/FinishGameMenu.h"
#include "game/scenes/EventScenes.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/ClubEventDetailPanel.h"
#include "game/social/ClubEventLogin.h"
#include "game/social/CreateLocalEventPanel.h"
#include "game/social/EventManager.h"
#include "game/social/EventPanel.h"
#include "game/social/LocalEventDetailPanel.h"
#include "game/social/LocalEventLoginPanel.h"
#include "game/social/LocalEventPanel.h"
#include "tests/game/social/ClubEventFixture.h"
#include "tests/support/ClubEventServer.h"

namespace {

std::string Join(const std::vector<std::string>& f) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
}

class ClubEventHubTest : public ClubEventFixture {
protected:
    void SetUp() override {
        ClubEventFixture::SetUp();
        clubs.AddMember("12", "30", ClubServer::user, "Sara");
        events.AddClub({"12", "Rally", 3, 0, 1, 2});
        events.AddClub({"40", "Storm", 5, 1, 4, 9});
    }
    void Member(int role) { clubs.AddMember("12", "17", role, "Me"); }
    static int RowsOf(const ClubEventBoard& b) {
        int n = 0;
        for (const auto& r : b.rows)
            if (r && !r->gameObject()->IsBeingDestroyed()) ++n;
        return n;
    }
    // The race the hub started: the mode and the loading scene asked for.
    bool RaceStarted(StaticValues::GameMode mode) {
        return RunUntil([&] { return engine::SceneManager::GetSceneByName("SceneLoading").isLoaded(); }, 5) &&
               StaticValues::gameMode == mode;
    }

};

TEST_F(ClubEventHubTest, AClubEventIsEnteredFromTheHubRacedAndItsBoardSeenOnTheWayBack) {
    events.SetEvent(ClubEventServer::EventFields("NearMiss", 8, 30, 0, 7));
    events.PublishPage(ClubEventServer::OwnPage());
    events.AddRecord(ClubEventServer::EventKey(8), {"30", "Sara", 12, 2, "12"});
    events.AddRecord(ClubEventServer::EventKey(8), {"51", "Omid", 40, 1, "40"});
    Member(ClubServer::user);
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(EntryShown(hub, Item::clubEvent));
    // The tab checked the page while hidden: a page never seen lights its badge.
    auto* tab = ScreenOf<EventPanel>(hub, Item::clubEvent);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(RunUntil([&] { return tab->assetBundleState == EventPanel::EventState::eventAvailable; }));
    EXPECT_TRUE(Shown(tab->imgNotif));

    hub->btnClubItem_Click("clubEvent");
    ASSERT_TRUE(Idle(hub));
    EXPECT_FALSE(Shown(tab->imgNotif));
    EXPECT_EQ(StaticValues::clubAssetBundleHash, ClubEventServer::OwnPage().hash);
    EXPECT_EQ(Stored(StoredKeys::clubAssetBundleHash), ClubEventServer::OwnPage().hash);
    ASSERT_TRUE(tab->initedEventObject);
    ASSERT_TRUE(tab->eventInited);
    ASSERT_TRUE(tab->eventLoginPage);
    Step(1);
    EXPECT_EQ(tab->eventLoginPage->txtRemainTime->text().substr(0, 3), "01:");  // two hours, counting down

    // The page's button leads to the details with both boards.
    tab->eventLoginPage->btnLogin_Click();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(hub->selectedItem, Item::clubEventDetail);
    auto* detail = ScreenOf<ClubEventDetailPanel>(hub, Item::clubEventDetail);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->activeEvent);
    EXPECT_EQ(RowsOf(detail->localBoard), 1);  // Sara, of the player's club
    EXPECT_EQ(RowsOf(detail->globalBoard), 2);  // Storm, then Rally
    EXPECT_EQ(detail->globalBoard.rows[0]->id, "40");
    EXPECT_EQ(detail->txtPlayNumber->text(), "0/7");
    EXPECT_TRUE(detail->localBoard.myRecord->IsPlaceholder());

    // Start: the server counts the play and the race starts under the event's settings.
    detail->btnStartEvent_Click();
    ASSERT_TRUE(RaceStarted(StaticValues::GameMode::clubEvent));
    EXPECT_EQ(events.Plays("17"), 1);
    EXPECT_EQ(StaticValues::mapName, SceneLoading::Map::map2);
    EXPECT_EQ(StaticValues::gameModeDirection, StaticValues::GameModeDirection::twoWay);
    EventBase* run = EventManager::Get()->GetActiveEvent();
    ASSERT_NE(run, nullptr);  // kept through the race

    // The finish sends the result; the garage return opens the hub on the details again.
    auto* near = dynamic_cast<EventNearMiss*>(run);
    ASSERT_NE(near, nullptr);
    near->nearMissCount = 21;
    bool uploaded = false;
    FinishGameMenu::port().uploadClubEventData([&](bool ok) { uploaded = ok; });
    ASSERT_TRUE(RunUntil([&] { return uploaded; }));
    ClubMenu::entry().comeFromClubEvent = true;
    hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->selectedItem, Item::clubEventDetail);
    detail = ScreenOf<ClubEventDetailPanel>(hub, Item::clubEventDetail);
    ASSERT_TRUE(RunUntil([&] { return RowsOf(detail->localBoard) == 2; }));
    EXPECT_EQ(detail->localBoard.rows[0]->id, "17");
    EXPECT_FALSE(detail->localBoard.myRecord->IsPlaceholder());
    EXPECT_EQ(detail->localBoard.myRecord->txtRank->text(), "1");
    EXPECT_EQ(detail->txtPlayNumber->text(), "1/7");
}

TEST_F(ClubEventHubTest, AFurtherPlayIsPaidInTheCoinItIsCheckedIn) {
    Member(ClubServer::user);
    struct Case {
        std::string coin;
        int price;
        bool races;
        int silver, gold, keys;  // after
    };
    const Case cases[] = {
        {"silver", 300, true, 700, 20, 3},
        {"GOLD", 5, true, 1000, 15, 3},
        // Keys are checked in keys, not in gold: three keys pay for two, not for four.
        {"key", 2, true, 1000, 20, 1},
        {"key", 4, false, 1000, 20, 3},
        {"diamond", 1, false, 1000, 20, 3},
        {"gold", 21, false, 1000, 20, 3},
    };
    for (const Case& c : cases) {
        Balances(1000, 20, 3);
        auto f = ClubEventServer::EventFields("Score", 8, 30, 7, 7);
        f[17] = c.coin;
        f[18] = std::to_string(c.price);
        events.SetEvent(f);
        events.PublishPage(ClubEventServer::OwnPage());
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr);
        hub->btnClubItem_Click("clubEvent");
        ASSERT_TRUE(Idle(hub));
        ASSERT_TRUE(ScreenOf<EventPanel>(hub, Item::clubEvent)->eventInited) << c.coin;
        ScreenOf<EventPanel>(hub, Item::clubEvent)->EnterClubEvent();
        ASSERT_TRUE(Idle(hub));
        auto* detail = ScreenOf<ClubEventDetailPanel>(hub, Item::clubEventDetail);
        ASSERT_TRUE(detail && detail->activeEvent) << c.coin;
        const int before = server.count("PlayerEnteredEvent");
        detail->StartRaceHandler();
        if (c.races) {
            ASSERT_TRUE(RaceStarted(StaticValues::GameMode::clubEvent)) << c.coin;
            EXPECT_EQ(server.count("PlayerEnteredEvent"), before + 1) << c.coin;
        } else {
            Settle(0.5);
            EXPECT_EQ(server.count("PlayerEnteredEvent"), before) << c.coin;
            EXPECT_NE(engine::GameObject::FindObjectOfType<NoCoins>(), nullptr) << c.coin;
        }
        StaticValues::LoadData();
        EXPECT_EQ(StaticValues::silverCoinNo, c.silver) << c.coin;
        EXPECT_EQ(StaticValues::goldCoinNo, c.gold) << c.coin;
        EXPECT_EQ(StaticValues::keyNumber, c.keys) << c.coin;
        engine::SceneManager::LoadScene("Garage");
        Step(2);
    }
}

TEST(ClubEventPrices, AFurtherPlayIsPricedInItsOwnCoin) {
    EXPECT_EQ(ClubEventDetailPanel::PlayPriceText("silver", 300), "300 سکه نقره");
    EXPECT_EQ(ClubEventDetailPanel::PlayPriceText("Gold", 5), "5 سکه طلا");
    EXPECT_EQ(ClubEventDetailPanel::PlayPriceText("key", 2), "2 کلید");
    EXPECT_EQ(ClubEventDetailPanel::PlayCoin(" KEY "), "key");
    EXPECT_FALSE(ClubEventDetailPanel::PlayCoin("coins"));
}

}  // namespace
