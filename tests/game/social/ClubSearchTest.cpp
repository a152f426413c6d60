#include <string>
#include <vector>

#include "game/social/ClubSearchBoard.h"
#include "game/social/ClubSearchItem.h"
#include "game/social/ClubTextFilter.h"
#include "game/social/ClubUserProfilePanel.h"
#include "game/social/FavoriteClubPanel.h"
#include "game/social/SearchClubPanel.h"
#include "tests/game/social/ClubHubFixture.h"

namespace {

TEST(ClubTextFilter, KeepsOnlyTheCharactersAClubNameMayHold) {
    const std::pair<const char*, const char*> cases[] = {
        {"Fast Ones 7", "Fast Ones 7"},
        {"a-b,c", "abc"},
        {"ر‌انندگان Rally", " Rally"},
        {"x/y@z]*#|~", "xyz"},
        {"!\"$%&'()+_.{}`<>?[", "!\"$%&'()+_.{}`<>?["},
        {"tab\there", "tab\there"},
        {"\xff\xfe bad", " bad"},
        {"", ""},
        {"٬،؛", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(ClubTextFilter::Filter(in), out) << in;
    EXPECT_EQ(ClubTextFilter::FilterAndTrim("  -Rally-  "), "Rally");
    EXPECT_EQ(ClubTextFilter::FilterAndTrim(" \t "), "");
}

TEST(ClubProfile, RecordsAreWholeNumbersInGroups) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234567", "1,234,567"}, {"999", "999"}, {"1000", "1,000"}, {"0", "0"},
        {"12.5", "0"},            {"abc", "0"},   {"", "0"},         {"99999999999999", "0"},
        {"-1234", "-1,234"}};
    for (auto [in, out] : cases) EXPECT_EQ(ClubUserProfilePanel::Grouped(in), out) << in;
}

class ClubSearchTest : public ClubHubFixture {
protected:
    void SetUp() override {
        ClubHubFixture::SetUp();
        clubs.AddClub("30", "Rally", 0, 3);
        clubs.AddClub("31", "Drift", 1, 8);
        clubs.AddClub("32", "Rally Pro", 2, 20);
        clubs.AddMember("30", "40", ClubServer::creator);
    }
    SearchClubPanel* Search(ClubMenu* hub) {
        return hub->GetItemPack(Item::searchClub)->detailPanel->GetComponentInChildren<SearchClubPanel>(true);
    }
    FavoriteClubPanel* Favourites(ClubMenu* hub) {
        return hub->GetItemPack(Item::favoriteClub)->detailPanel->GetComponentInChildren<FavoriteClubPanel>(true);
    }
    static std::vector<ClubSearchItem*> ClubRows(ClubSearchBoard* board) {
        std::vector<ClubSearchItem*> out;
        for (auto* t : board->sliderBoardContent->transform().children())
            if (auto* item = t->gameObject()->GetComponent<ClubSearchItem>())
                if (!t->gameObject()->IsBeingDestroyed()) out.push_back(item);
        return out;
    }
    static std::string Names(ClubSearchBoard* board) {
        std::string out;
        for (auto* row : ClubRows(board)) out += (out.empty() ? "" : "|") + TextOf(row->txtNumber) + TextOf(row->txtClubName);
        return out;
    }
};

TEST_F(ClubSearchTest, TheRandomClubsForThePlayersLevelThenASearchByName) {
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    SearchClubPanel* search = Search(hub);
    ASSERT_NE(search, nullptr);
    ASSERT_EQ(server.count("GetRandomClubs"), 1);
    EXPECT_EQ(server.received("GetRandomClubs").at(0).fields, (std::vector<std::string>{"10"}));
    EXPECT_EQ(Names(search->boardController.get()), "1Rally|2Drift");
    auto rows = ClubRows(search->boardController.get());
    EXPECT_EQ(TextOf(rows[0]->txtClubType), "عمومی");
    EXPECT_EQ(TextOf(rows[0]->txtUserNumber), "1");
    EXPECT_EQ(TextOf(rows[1]->txtMinLevel), "8");

    // A typed name loses what a club name may not hold before it is sent.
    search->txtClubName->setText("Ral-ly,#");
    EXPECT_EQ(search->FieldText(), "Rally");
    EXPECT_TRUE(search->btnSearchClub->interactable());
    search->btnSearchClub_Click();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(server.received("SearchClub").at(0).fields, (std::vector<std::string>{"Rally"}));
    EXPECT_EQ(Names(search->boardController.get()), "1Rally|2Rally Pro");

    // Coming back with the name still typed keeps the result.
    hub->btnClubItem_Click("favoriteClub");
    hub->btnClubItem_Click("searchClub");
    Settle(0.5);
    EXPECT_EQ(server.count("GetRandomClubs"), 1);
    EXPECT_EQ(Names(search->boardController.get()), "1Rally|2Rally Pro");
    // Clearing the filter brings the random clubs back.
    search->btnDeleteFilter_Click();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(server.count("GetRandomClubs"), 2);
    EXPECT_EQ(search->FieldText(), "");
    EXPECT_FALSE(search->btnSearchClub->interactable());
    EXPECT_FALSE(search->btnDeleteFilter->interactable());

    // Only removed characters: an empty field, no request.
    search->txtClubName->setText("--,,");
    EXPECT_EQ(search->FieldText(), "");
    EXPECT_FALSE(search->btnSearchClub->interactable());
    search->btnSearchClub_Click();
    Settle(0.5);
    EXPECT_EQ(server.count("SearchClub"), 1);
}

TEST_F(ClubSearchTest, ARowOpensTheClubAsAVisitor) {
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    auto rows = ClubRows(Search(hub)->boardController.get());
    ASSERT_EQ(rows.size(), 2u);
    rows[1]->btnShowClubInfo_Click();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(ClubData::state().requestedClubId, "31");
    EXPECT_EQ(hub->selectedItem, Item::clubInfo);
    EXPECT_EQ(TextOf(hub->clubInfoScript->txtClubName), "Drift");
    EXPECT_TRUE(hub->clubInfoScript->btnJoinClub->interactable());
}

TEST_F(ClubSearchTest, NoneAndFailuresOfTheLists) {
    server.Script("GetRandomClubs", {GameServer::Framed("NONE"), GameServer::Drop()});
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    SearchClubPanel* search = Search(hub);
    EXPECT_TRUE(ClubRows(search->boardController.get()).empty());
    EXPECT_FALSE(Shown(hub->cannotConnectPanel));
    search->btnDeleteFilter_Click();
    ASSERT_TRUE(RunUntil([&] { return Shown(hub->cannotConnectPanel); }));
    EXPECT_FALSE(Shown(hub->waitPanel));
    // A load that failed empties its screen.
    EXPECT_FALSE(ScreenShown(hub, Item::searchClub));
}

TEST_F(ClubSearchTest, FavouritesReloadOnlyAfterAChange) {
    StaticValues::favoriteClubId = "31*30";
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    hub->btnClubItem_Click("favoriteClub");
    ASSERT_TRUE(Idle(hub));
    FavoriteClubPanel* favourites = Favourites(hub);
    ASSERT_EQ(server.count("GetFavoriteClubInfo"), 1);
    EXPECT_EQ(server.received("GetFavoriteClubInfo").at(0).fields, (std::vector<std::string>{"31*30"}));
    EXPECT_EQ(Names(favourites->boardController.get()), "1Drift|2Rally");

    // Nothing changed: shown as it was, nothing asked.
    hub->btnClubItem_Click("searchClub");
    hub->btnClubItem_Click("favoriteClub");
    Settle(0.5);
    EXPECT_EQ(server.count("GetFavoriteClubInfo"), 1);

    // Visiting a club and dropping it from the favourites reloads the list once.
    hub->ShowClubInfo("31");
    ASSERT_TRUE(Idle(hub));
    hub->clubInfoScript->btnRemoveClubFromFavorite_Click();
    EXPECT_EQ(Stored("p1"), "30");
    hub->btnClubItem_Click("favoriteClub");
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(server.count("GetFavoriteClubInfo"), 2);
    EXPECT_EQ(Names(favourites->boardController.get()), "1Rally");
    hub->btnClubItem_Click("searchClub");
    hub->btnClubItem_Click("favoriteClub");
    Settle(0.5);
    EXPECT_EQ(server.count("GetFavoriteClubInfo"), 2);

    // Removing the last one empties the list without asking.
    hub->ShowClubInfo("30");
    ASSERT_TRUE(Idle(hub));
    hub->clubInfoScript->btnRemoveClubFromFavorite_Click();
    hub->btnClubItem_Click("favoriteClub");
    Settle(0.5);
    EXPECT_EQ(server.count("GetFavoriteClubInfo"), 2);
    EXPECT_TRUE(ClubRows(favourites->boardController.get()).empty());
    EXPECT_EQ(Stored("p1"), "");
}

TEST_F(ClubSearchTest, AMembersProfileShowsItsFieldsAndKeepsTheirCars) {
    clubs.AddMember("30", "17", ClubServer::user, "Me");
    clubs.AddPlayer("40").profile = "Boss,3,5,22,7,12,1234567,0,99.5,x,4500,88000,car1↔car2";
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    hub->ShowUserProfile("40");
    ASSERT_TRUE(Idle(hub));
    ClubUserProfilePanel* profile =
        hub->GetItemPack(Item::userProfile)->detailPanel->GetComponentInChildren<ClubUserProfilePanel>(true);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(server.received("GetClubUserProfile").at(0).fields, (std::vector<std::string>{"40"}));
    EXPECT_EQ(TextOf(profile->txtUserName), "Boss");
    EXPECT_EQ(TextOf(profile->txtCarCount), "5");
    EXPECT_EQ(TextOf(profile->txtLevel), "22");
    EXPECT_EQ(TextOf(profile->txtMissionLevel), "8");
    EXPECT_EQ(TextOf(profile->txtCareerLevel), "12");
    EXPECT_EQ(TextOf(profile->txtEndlessOneWay), "1,234,567");
    EXPECT_EQ(TextOf(profile->txtTimeTrailOneWay), "0");
    EXPECT_EQ(TextOf(profile->txtTimeTrailTwoWay), "0");
    EXPECT_EQ(TextOf(profile->txtMaxOvertakeCombo), "4,500");
    EXPECT_EQ(TextOf(profile->txtMaxDistance), "88,000");
    EXPECT_EQ(ClubData::state().userCarsDetail, "car1↔car2");
    EXPECT_EQ(profile->lastProfileId, "40");
    EXPECT_EQ(profile->imgUserImage->color.a, 1);
    EXPECT_TRUE(EntryShown(hub, Item::userProfile));
    EXPECT_FALSE(hub->open);

    // Back closes the temporary entry.
    hub->btnBack_Click();
    EXPECT_EQ(hub->selectedItem, Item::myClub);
    EXPECT_FALSE(EntryShown(hub, Item::userProfile));
    EXPECT_TRUE(hub->open);

    // A short profile reply is refused and keeps the cars of the last one.
    server.Script("GetClubUserProfile", {GameServer::Framed("40,Boss,3,5")});
    hub->ShowUserProfile("40");
    ASSERT_TRUE(RunUntil([&] { return Shown(hub->cannotConnectPanel); }));
    EXPECT_EQ(ClubData::state().userCarsDetail, "car1↔car2");

    // An id that would add a field to the request is never sent.
    hub->btnOK_CannotConnect_Click();
    const int asked = server.count("GetClubUserProfile");
    hub->btnClubItem_Click("searchClub");
    hub->ShowUserProfile("40,GetClubInfo");
    Settle(0.5);
    EXPECT_EQ(server.count("GetClubUserProfile"), asked);
    EXPECT_TRUE(Shown(hub->cannotConnectPanel));
    EXPECT_FALSE(Shown(hub->waitPanel));
}

}  // namespace
