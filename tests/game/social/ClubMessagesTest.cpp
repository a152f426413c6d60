// The hub's system messages and short notice, and the chat's message views: what each shows
// from the text it is given, and the server rows that are refused.
#include <gtest/gtest.h>

#include <string>

#include "game/core/DateTime.h"
#include "game/garage/CarGarageMenu.h"
#include "game/social/GameUpdatePanel.h"
#include "game/social/ChatImageItem.h"
#include "game/social/ChatInOutMessage.h"
#include "game/social/ChatMessageDate.h"
#include "game/social/ChatMessageItem.h"
#include "game/social/ClubOfflineMessageCount.h"
#include "game/social/SystemMessageItem.h"
#include "game/social/SystemMessagePanel.h"
#include "game/social/WorkFinishedPanel.h"
#include "tests/game/social/ClubViewsFixture.h"

namespace {

using Item = ClubMenu::ClubItem;

// The flag is what follows the last comma, the date what stands before it, and the rest is the
// message. A row with fewer than two commas is refused. An unreadable date keeps the row but
// blanks date and time, and a flag other than "true" in any letter case counts as not new.
TEST(SystemMessageRows, TheDateAndTheNewFlagComeFromTheEndOfTheRow) {
    struct Case {
        const char* row;
        bool reads;
        const char* message;
        // Given in the Persian calendar. Both 21 March 2019 and 20 March 2020 are the first day of
        // a year, because the leap day of February 2020 moves the new year one Gregorian day
        // earlier; a fixed offset would miss one of them.
        const char* date;
        const char* time;
        bool isNew;
    } cases[] = {
        {"Accepted,2019-03-21T10:05:00,True", true, "Accepted", "1398/01/01", "10:05", true},
        {"Removed,2019-03-21 10:05:00,false", true, "Removed", "1398/01/01", "10:05", false},
        // A message with commas of its own keeps them, and its date and flag still read.
        {"Club A, B and C closed,2020-03-20T23:59:00,TRUE", true, "Club A, B and C closed", "1399/01/01", "23:59", true},
        {"x,3/21/2019 2:07:00 PM,True", true, "x", "1398/01/01", "14:07", true},
        {"x,not a date,True", true, "x", "", "", true},
        {"x,2019-03-21T10:05:00,maybe", true, "x", "1398/01/01", "10:05", false},
        {"x,2019-03-21T10:05:00", false, "", "", "", false},
        {"just text", false, "", "", "", false},
        {"", false, "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto r = SystemMessageItem::ReadRow(c.row);
        ASSERT_EQ(r.has_value(), c.reads);
        if (!r) continue;
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->date, c.date);
        EXPECT_EQ(r->time, c.time);
        EXPECT_EQ(r->isNew, c.isNew);
    }
}

// The three fields are who, by whose act, and in or out. A combination without a wording of its
// own, such as the creator going out by himself, is shown whole and raw, while "user↓in" with two
// fields shows just "user".
TEST(ChatViews, TheJoinAndLeaveNoticesNameTheMember) {
    const std::string user = "Sara";
    struct Case {
        const char* message;
        // The name may carry a deleted mark between triangles; the notice must show the bare name
        // without it.
        const char* name;
        std::string text;
    } cases[] = {
        {"user\u2193self\u2193in", "Sara", user + " وارد کلوپ شد"},
        {"user\u2193self\u2193out", "Sara", user + " از کلوپ خارج شد"},
        {"user\u2193admin\u2193out", "Sara \u25BA deleted \u25C4", user + " توسط مدیر حذف شد"},
        {"creator\u2193self\u2193in", "Sara", user + " کلوپ را ایجاد کرد"},
        {"creator\u2193self\u2193out", "Sara", "creator\u2193self\u2193out"},
        // Not three fields: the first one as it stands.
        {"user\u2193in", "Sara", "user"},
        {"hello", "Sara", "hello"},
    };
    for (const Case& c : cases) {
        MessageData data;
        data.userName = c.name;
        data.message = c.message;
        EXPECT_EQ(ChatInOutMessage::NoticeText(data), c.text) << c.message;
    }
}

TEST(ChatViews, CountsDatesAndTextRows) {
    EXPECT_EQ(ClubOfflineMessageCount::CountText(0), "0 پیام خوانده نشده");
    // Large counts are grouped in threes with commas, in Latin digits even within the Persian
    // text.
    EXPECT_EQ(ClubOfflineMessageCount::CountText(1234567), "1,234,567 پیام خوانده نشده");
    DateTime nowruz;
    nowruz.year = 2019;
    nowruz.month = 3;
    nowruz.day = 21;
    EXPECT_EQ(ChatMessageDate::DateText(nowruz), "1 فروردین");
    // The month of Dey began on 22 December 2019, so 31 December is its tenth day. The text holds
    // the day without a leading zero and the month's name, but no year.
    nowruz.month = 12;
    nowruz.day = 31;
    EXPECT_EQ(ChatMessageDate::DateText(nowruz), "10 دی");
}

TEST(ChatViews, ACarImageMessageCarriesADescriptorAndSixOrNineCameraNumbers) {
    const std::string d = "descriptor";
    const std::string six = "1\u21932.5\u2193-3\u219310\u219320\u219330";
    auto m = ChatImageItem::ReadImageMessage(d + "\u25B2" + six);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->carDetail, d);
    EXPECT_FLOAT_EQ(m->camera[1], 2.5f);
    EXPECT_FALSE(m->orbit);
    // The three numbers after the first six go into the optional orbit part, so its index 2 is the
    // ninth number, 6.5. With six numbers that part stays empty.
    m = ChatImageItem::ReadImageMessage(d + "\u25B2" + six + "\u2193200\u219315\u21936.5");
    ASSERT_TRUE(m && m->orbit);
    EXPECT_FLOAT_EQ((*m->orbit)[2], 6.5f);
    // Refused in turn: no separator, nothing after it, five numbers, seven numbers, a word among
    // the numbers, an empty descriptor, a second separator, and "nan". The last needs its own
    // check, since the C library's float parsing accepts "nan" as a number.
    for (const std::string& bad :
         {d, d + "\u25B2", d + "\u25B2" + "1\u21932\u21933\u21934\u21935", d + "\u25B2" + six + "\u21931",
          d + "\u25B2" + "1\u2193x\u21933\u21934\u21935\u21936", "\u25B2" + six, d + "\u25B2" + six + "\u25B2" + six,
          d + "\u25B2" + "1\u2193nan\u21933\u21934\u21935\u21936"})
        EXPECT_FALSE(ChatImageItem::ReadImageMessage(bad)) << bad;
}

class ClubMessagesTest : public ClubViewsFixture {
protected:
    // Opens the screen by its item name and lets a short time pass, enough for a prompt reply to
    // be shown. It does not wait for a result, so a test of a failing load has to wait by itself.
    SystemMessagePanel* OpenMessages(ClubMenu* hub) {
        hub->btnClubItem_Click(ClubMenu::ItemName(Item::systemMessage));
        Settle(0.3);
        return ScreenOf<SystemMessagePanel>(hub, Item::systemMessage);
    }
    // Reads the rows from the board's children in their order there, passing over children that
    // are not message items. The pointers belong to the board and hold only as long as its rows
    // are not replaced.
    static std::vector<SystemMessageItem*> Rows(SystemMessagePanel* panel) {
        std::vector<SystemMessageItem*> rows;
        for (auto* t : panel->boardController->sliderBoardContent->transform().children())
            if (auto* item = t->gameObject()->GetComponent<SystemMessageItem>()) rows.push_back(item);
        return rows;
    }
};

TEST_F(ClubMessagesTest, TheMessagesLoadWhenTheBadgeSaysSoAndBadRowsAreLeftOut) {
    // The unread count set here is what puts the badge on the hub when it opens.
    clubs->AddPlayer("17").unread = 2;
    // Three rows split at "*": the middle one has no date or flag and is left out without spoiling
    // its neighbours, and the first has a comma inside its message.
    server.Script("GetSysMessage", {GameServer::Framed("Welcome, Sara,2019-03-21T10:05:00,True*broken row*"
                                                       "Removed,2019-03-22T08:00:00,False")});
    ClubMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Shown(hub->imgNotif)) << "unread messages wait";
    SystemMessagePanel* panel = OpenMessages(hub);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(server.count("GetSysMessage"), 1);
    EXPECT_EQ(server.received("GetSysMessage").back().fields.at(0), "17");
    auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->txtMessage->inputText, "Welcome, Sara");
    EXPECT_EQ(rows[0]->txtDate->inputText, "1398/01/01");
    EXPECT_EQ(rows[0]->txtTime->inputText, "10:05");
    EXPECT_TRUE(rows[0]->notifAnim->gameObject()->activeSelf()) << "a new message";
    EXPECT_FALSE(rows[1]->notifAnim->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(hub->imgNotif)) << "the badge goes once the screen is open";
    EXPECT_FALSE(Shown(hub->waitPanel));

    // Back again without the badge: the rows stay and nothing is asked; the new mark is off.
    hub->btnClubItem_Click(ClubMenu::ItemName(Item::searchClub));
    Settle(0.3);
    OpenMessages(hub);
    EXPECT_EQ(server.count("GetSysMessage"), 1);
    EXPECT_EQ(Rows(panel).size(), 2u);
    // The pointers taken after the first load are used again here, which works because coming back
    // without the badge kept the same rows.
    EXPECT_FALSE(rows[0]->notifAnim->gameObject()->activeSelf());

    // With the badge it asks again; "none" keeps what is shown.
    hub->btnClubItem_Click(ClubMenu::ItemName(Item::searchClub));
    Settle(0.3);
    // The badge alone makes the next visit ask again, although rows are already on the board.
    hub->SetSystemMessageNotif(true);
    server.Script("GetSysMessage", {GameServer::Framed("none")});
    OpenMessages(hub);
    EXPECT_EQ(server.count("GetSysMessage"), 2);
    EXPECT_EQ(Rows(panel).size(), 2u);
}

TEST_F(ClubMessagesTest, AFailedLoadShowsTheCannotConnectPanelAndALateReplyIsDropped) {
    ClubMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    server.Script("GetSysMessage", {GameServer::Framed("FAIL")});
    SystemMessagePanel* panel = OpenMessages(hub);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(RunUntil([hub] { return Shown(hub->cannotConnectPanel); }));
    EXPECT_TRUE(Rows(panel).empty());
    // The failed load may have been sent more than once, so the count is taken as a mark instead
    // of being expected to be 1.
    const int asked = server.count("GetSysMessage");

    // The player leaves the screen before the reply arrives: it changes nothing.
    hub->btnOK_CannotConnect_Click();
    server.Script("GetSysMessage", {GameServer::Slow(GameServer::Framed("late,2019-03-21T10:05:00,True"), 150)});
    hub->btnClubItem_Click(ClubMenu::ItemName(Item::searchClub));
    hub->SetSystemMessageNotif(true);
    hub->btnClubItem_Click(ClubMenu::ItemName(Item::systemMessage));
    // The screen is left in the same breath as it was opened, while the delayed reply is still on
    // its way.
    hub->btnClubItem_Click(ClubMenu::ItemName(Item::searchClub));
    // The wait outlasts the delay of the reply, so the reply has arrived by the time the rows are
    // read.
    Settle(0.5);
    // The request did go out, so the empty board below means that its reply was dropped and not
    // that nothing was asked.
    EXPECT_EQ(server.count("GetSysMessage"), asked + 1);
    EXPECT_TRUE(Rows(panel).empty());
}

TEST_F(ClubMessagesTest, TheShortNoticeHidesOneAndAQuarterSecondsAfterItCameUp) {
    ClubMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto* notice = hub->workFinishedPanel->GetComponentInChildren<WorkFinishedPanel>(true);
    ASSERT_NE(notice, nullptr);
    hub->ShowWorkFinishedPanel("تصویر در گوشی ذخیره شد");
    EXPECT_EQ(notice->txtMessage->persianText, "تصویر در گوشی ذخیره شد");
    Advance(1.0);
    // The second notice replaces the text but does not restart the clock. Counted from the first,
    // 1.0 and 0.3 make 1.3 seconds, past the limit of 1.25; a restarted clock would keep the panel
    // up until 2.25.
    hub->ShowWorkFinishedPanel("دوباره");
    EXPECT_EQ(notice->txtMessage->persianText, "دوباره");
    EXPECT_TRUE(Shown(hub->workFinishedPanel));
    Advance(0.3);
    EXPECT_FALSE(Shown(hub->workFinishedPanel)) << "hidden 1.25 s after it was switched on";
    // Shown again after hiding, the panel gets a full new span: still up at 1.2 seconds, gone at
    // 1.3.
    hub->ShowWorkFinishedPanel("سوم");
    Advance(1.2);
    EXPECT_TRUE(Shown(hub->workFinishedPanel));
    Advance(0.1);
    EXPECT_FALSE(Shown(hub->workFinishedPanel));
}

}  // namespace

namespace {

TEST_F(ClubMessagesTest, DecliningTheUpdateNoticeLeavesTheHubOnceHoweverOftenPressed) {
    // A garage under the hub, as the game has one.
    engine::GameObject* garage = engine::GameObject::Create("CarGarageMenu");
    // The hub's way out leads back to the garage, so the instance is set by hand before the hub
    // opens.
    CarGarageMenu::instance() = garage->AddComponent<CarGarageMenu>();
    int left = 0;
    // The counter is captured by reference and stands for leaving the hub: each run of the exit
    // path adds one. The hook is cleared at the end because the counter lives only as long as the
    // test body.
    ClubMenu::hooks().destroyChatCars = [&left] { ++left; };
    // Set before the hub opens, so that its first exchange with the server already brings up the
    // update notice.
    clubs->RefuseVersion(true);
    ClubMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Shown(hub->upgradePanel)) << "the update notice";
    auto* notice = hub->upgradePanel->GetComponentInChildren<GameUpdatePanel>(true);
    ASSERT_NE(notice, nullptr);
    notice->btnNoThanks_Click();
    // The second press comes before any time has passed, so the hub is still there to receive it.
    // The lock set by the first press must stop it, or the exit would run twice.
    notice->btnNoThanks_Click();
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(notice->lockClick);
    // The scene goes away over time, so its absence is checked after a pause. The notice belongs
    // to that scene, and its lock is therefore read before this point and not after.
    Settle(0.5);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("ClubMenu").isLoaded());
    ClubMenu::hooks().destroyChatCars = nullptr;
}

}  // namespace
