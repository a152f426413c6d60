#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/social/LeaderBoardController.h"
#include "game/social/LeaderBoardItem.h"
#include "game/social/LeaderBoardMenu.h"
#include "game/scenes/SocialScenes.h"
#include "tests/game/economy/EconomyUiFixture.h"

namespace {

using RT = LeaderBoardMenu::RecordType;
using RP = LeaderBoardMenu::RecordPeriod;

TEST(LeaderBoardRows, ARowReadsItsThreeFields) {
    auto row = LeaderBoardItem::ParseRow("17,Sara,1234.9");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->userId, "17");
    EXPECT_EQ(row->userName, "Sara");
    EXPECT_FLOAT_EQ(row->record, 1234.9f);
    for (const char* bad : {"", "17,Sara", "17,Sara,fast", "17,Sara,NaN", "17,Sara,Infinity"})
        EXPECT_FALSE(LeaderBoardItem::ParseRow(bad)) << bad;
    // A name longer than a row shows is cut.
    EXPECT_EQ(LeaderBoardItem::ParseRow("1," + std::string(500, 'a') + ",5")->userName.size(),
              LeaderBoardItem::kMaxNameLength);
}

TEST(LeaderBoardRows, RecordsAreCutToWholeNumbersInGroups) {
    const std::pair<float, const char*> cases[] = {
        {1234.9f, "1,234"}, {1234.0f, "1,234"}, {0.4f, "0"}, {999, "999"}, {1234567, "1,234,567"}, {3e30f, "9,000,000,000,000,000"}};
    for (auto [value, text] : cases) EXPECT_EQ(LeaderBoardItem::RecordText(value), text) << value;
}

TEST(LeaderBoardRows, TheEnumerationsTravelByTheirNames) {
    EXPECT_EQ(ToString(RT::endlessOneWay), "endlessOneWay");
    EXPECT_EQ(ToString(RT::timeTrialTwoWay), "timeTrialTwoWay");
    EXPECT_EQ(ToString(RT::maxOvertakeCombo), "maxOvertakeCombo");
    EXPECT_EQ(ToString(RP::totally), "totally");
    EXPECT_EQ(ToString(RP::monthly), "monthly");
}

class LeaderBoardMenuTest : public EconomyUiFixture {
protected:
    void SetUp() override {
        EconomyUiFixture::SetUp();
        SocialScenes::Register();
        StaticValues::UpdateData(StoredKeys::userId, "17");
        StaticValues::UpdateData(StoredKeys::username, "Me");
    }
    LeaderBoardMenu* OpenMenu() {
        if (!Open("LeaderBoardMenu")) return nullptr;
        return engine::GameObject::FindObjectOfType<LeaderBoardMenu>();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    std::vector<LeaderBoardItem*> Rows(LeaderBoardMenu* menu) {
        std::vector<LeaderBoardItem*> out;
        for (auto* t : menu->leaderBoardController->sliderBoardContent->transform().children())
            if (auto* item = t->gameObject()->GetComponent<LeaderBoardItem>())
                if (!t->gameObject()->IsBeingDestroyed()) out.push_back(item);
        return out;
    }
    // The menu is open, the upload answered and the board shown.
    bool Shown(LeaderBoardMenu* menu, int fetches) {
        return RunUntil([&] { return server.count("GetTopRecores") == fetches && !Shown(menu->wait); }) &&
               (Step(3), true);
    }
};

TEST_F(LeaderBoardMenuTest, OpeningUploadsTheRecordsThenShowsTheDailyEndlessBoard) {
    server.Script("UpdateRecords", {GameServer::Framed("OK")});
    server.Script("GetTopRecores", {GameServer::Framed("5,Ali,99999.5*17,Me,1234.9*9,Sara,1234*3,Reza,10#2,1234")});
    LeaderBoardMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Shown(menu, 1));
    ASSERT_EQ(server.count("UpdateRecords"), 1);
    const auto fetch = server.received("GetTopRecores").at(0).fields;
    EXPECT_EQ(fetch, (std::vector<std::string>{"17", "endlessOneWay", "daily"}));

    auto rows = Rows(menu);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(TextOf(rows[0]->userNameTXT), "Ali");
    EXPECT_EQ(TextOf(rows[0]->recordTXT), "99,999");
    EXPECT_EQ(TextOf(rows[1]->recordTXT), "1,234");
    EXPECT_EQ(TextOf(rows[2]->recordTXT), "1,234");
    EXPECT_EQ(TextOf(rows[3]->numberTXT), "4");
    // Medals for the first three, none after; the player's own row in the highlight colour.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rows[i]->medal->gameObject()->activeSelf()) << i;
        EXPECT_NE(rows[i]->medal->sprite, nullptr);
    }
    EXPECT_EQ(rows[0]->medal->sprite, rows[0]->goldMedal);
    EXPECT_EQ(rows[2]->medal->sprite, rows[2]->bronzeMedal);
    EXPECT_FALSE(rows[3]->medal->gameObject()->activeSelf());
    EXPECT_EQ(rows[1]->userNameTXT->color, rows[1]->lightGreen);
    EXPECT_NE(rows[0]->userNameTXT->color, rows[0]->lightGreen);
    // The own standing.
    EXPECT_EQ(TextOf(menu->playerScore->numberTXT), "2");
    EXPECT_EQ(TextOf(menu->playerScore->recordTXT), "1,234");
    EXPECT_EQ(TextOf(menu->playerScore->userNameTXT), "Me");
    EXPECT_TRUE(menu->btnMonthly->gameObject()->activeSelf());
}

TEST_F(LeaderBoardMenuTest, NoneAndRankZeroShowNoRecordOfThePlayer) {
    server.Script("UpdateRecords", {GameServer::Framed("OK")});
    server.Script("GetTopRecores", {GameServer::Framed("5,Ali,10*6,Bita,5#0,0"), GameServer::Framed("NONE")});
    LeaderBoardMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Shown(menu, 1));
    EXPECT_EQ(Rows(menu).size(), 2u);
    EXPECT_EQ(TextOf(menu->playerScore->numberTXT), "---");
    EXPECT_EQ(TextOf(menu->playerScore->recordTXT), LeaderBoardItem::kNoRecordText);

    menu->btnWeekly_Click();
    ASSERT_TRUE(Shown(menu, 2));
    EXPECT_EQ(server.received("GetTopRecores").at(1).fields.at(2), "weekly");
    EXPECT_TRUE(Rows(menu).empty());
    EXPECT_EQ(TextOf(menu->playerScore->numberTXT), "---");
    EXPECT_EQ(TextOf(menu->playerScore->recordTXT), LeaderBoardItem::kNoRecordText);
}

TEST_F(LeaderBoardMenuTest, TheChosenTabSendsNothingAndAnotherFetchesItsBoard) {
    server.Script("UpdateRecords", {GameServer::Framed("OK")});
    server.Script("GetTopRecores", {GameServer::Framed("NONE")});
    LeaderBoardMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Shown(menu, 1));
    menu->btnOneWayScore_Click();
    menu->btnDaily_Click();
    Settle(0.5);
    EXPECT_EQ(server.count("GetTopRecores"), 1);
    menu->btnMaxOvertakeCombo_Click();
    ASSERT_TRUE(Shown(menu, 2));
    EXPECT_EQ(server.received("GetTopRecores").at(1).fields,
              (std::vector<std::string>{"17", "maxOvertakeCombo", "daily"}));
    menu->btnTotally_Click();
    ASSERT_TRUE(Shown(menu, 3));
    EXPECT_EQ(server.received("GetTopRecores").at(2).fields,
              (std::vector<std::string>{"17", "maxOvertakeCombo", "totally"}));
    // The tab animators follow the choice.
    EXPECT_TRUE(menu->endlessOneWayAnim->IsCurrentState("Disabled"));
    EXPECT_TRUE(menu->maxOvertakeComboAnim->IsCurrentState("Pressed"));
    EXPECT_TRUE(menu->dailyAnim->IsCurrentState("Disabled"));
}

TEST_F(LeaderBoardMenuTest, AnUploadThatIsNotOkEndsTheWaitAndSaysNotAvailable) {
    const GameServer::Reply replies[] = {GameServer::Framed("ERROR"), GameServer::Framed("FAIL"), GameServer::Drop()};
    for (const auto& reply : replies) {
        server.Script("UpdateRecords", {reply});
        LeaderBoardMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(RunUntil([&] { return Shown(menu->notAvailable); }));
        EXPECT_FALSE(Shown(menu->wait));
        EXPECT_TRUE(Rows(menu).empty());
        menu->CloseWindow();
        ASSERT_TRUE(RunUntil([] { return !engine::SceneManager::GetSceneByName("LeaderBoardMenu").isLoaded(); }));
    }
    EXPECT_EQ(server.count("GetTopRecores"), 0);
}

TEST_F(LeaderBoardMenuTest, AnUnregisteredPlayerSendsNothing) {
    StaticValues::UpdateData(StoredKeys::userId, "0");
    LeaderBoardMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Settle(0.5);
    EXPECT_TRUE(Shown(menu->notAvailable));
    EXPECT_FALSE(Shown(menu->wait));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(LeaderBoardMenuTest, AFailedFetchSaysNotAvailableAndAReplyAfterClosingIsDropped) {
    server.Script("UpdateRecords", {GameServer::Framed("OK")});
    server.Script("GetTopRecores", {GameServer::Framed("FAIL")});
    LeaderBoardMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(menu->notAvailable); }));
    EXPECT_TRUE(Rows(menu).empty());

    // A slow reply that lands after the menu is gone does nothing.
    server.Script("GetTopRecores", {GameServer::Slow(GameServer::Framed("5,Ali,10#1,10"), 300)});
    menu->btnWeekly_Click();
    engine::Object::Destroy(menu->gameObject());
    Step(1, 0.0);
    ASSERT_EQ(engine::GameObject::FindObjectOfType<LeaderBoardMenu>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return engine::WebRequest::InFlight() == 0; }));
    Settle(0.5);
    EXPECT_EQ(server.received("GetTopRecores").back().fields.at(2), "weekly");
    EXPECT_EQ(engine::GameObject::FindObjectOfType<LeaderBoardItem>(), nullptr);
}

TEST_F(LeaderBoardMenuTest, ALongBoardIsCutAndBrokenRowsAreSkipped) {
    std::string body;
    for (int i = 0; i < 150; ++i) body += (i ? "*" : "") + std::to_string(i + 100) + ",P" + std::to_string(i) + ",5";
    body = "1,Odd*2,Bad,x*" + body + "#9";
    server.Script("UpdateRecords", {GameServer::Framed("OK")});
    server.Script("GetTopRecores", {GameServer::Framed(body)});
    LeaderBoardMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Shown(menu, 1));
    auto rows = Rows(menu);
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(LeaderBoardMenu::kMaxRows - 2));
    EXPECT_EQ(TextOf(rows[0]->userNameTXT), "P0");
    EXPECT_EQ(TextOf(rows[0]->numberTXT), "1");
    EXPECT_EQ(TextOf(menu->playerScore->numberTXT), "---");
}

}  // namespace
