/*
 * Opens the club hub against a test club server and checks the member list, the actions on
 * members, leaving, joining, favourites and refused replies. A typical test puts a club and its
 * members on the server, opens the hub, presses a button, waits for it to come to rest, and then
 * compares the server's records, the screens and the shared ClubData state. Where a particular
 * answer is needed, a scripted reply stands in for the club server's own. ClubData outlives a hub,
 * so loops whose rounds can leave a club in it clear it first, and they unload the hub scene
 * before opening the next one.
 */
#include <string>
#include <vector>

#include "game/social/ClubApplyPanel.h"
#include "tests/game/social/ClubHubFixture.h"

namespace {

using Role = ClubData::UserRole;

// The player is user 17 throughout. The helpers fill a club with one member of each kind and find
// rows by user id, so the tests do not depend on list positions except where the order itself is
// checked.
class ClubMembersTest : public ClubHubFixture {
protected:
    // A club 12 with the player in `role` and one member of every other kind.
    void FillClub(int role) { FillClub(clubs, role); }
    // Takes the server as an argument so that a loop can fill a fresh one each round. User 20 is
    // added as creator only when the player is not, which keeps one creator per club: 5 members
    // with the player as creator, 6 otherwise, the ghost included.
    static void FillClub(ClubServer& s, int role) {
        s.AddClub("12", "Rally", 1);
        s.AddMember("12", "17", role, "Me");
        if (role != ClubServer::creator) s.AddMember("12", "20", ClubServer::creator, "Boss");
        s.AddMember("12", "21", ClubServer::user, "Ali");
        s.AddMember("12", "22", ClubServer::ghost, "Hidden");
        s.AddMember("12", "23", ClubServer::admin, "Sara");
        s.AddMember("12", "24", ClubServer::pending, "Reza");
    }
    // Null means the member is not shown, which is how a hidden ghost or a removed member is
    // checked. Rows are looked up again after an action instead of being held across it.
    ClubMemberItem* Row(MyClubPanel* panel, const std::string& userId) {
        for (ClubMemberItem* row : Rows(panel))
            if (row->userId == userId) return row;
        return nullptr;
    }
    // Joins the numbers in list order with no separator; this stays unambiguous because the lists
    // here have fewer than ten rows.
    std::string Numbers(MyClubPanel* panel) {
        std::string out;
        for (ClubMemberItem* row : Rows(panel)) out += TextOf(row->txtNumber);
        return out;
    }
};

TEST_F(ClubMembersTest, TheListShowsTheControlsTheOwnRoleAllowsWithRequestsFirstAndGhostsHidden) {
    struct Expect {
        const char* userId;
        int controls;  // 0 plain, 1 request, 2 admin, 3 creator
        // Compared with a different label depending on the controls: the plain label for 0, the
        // creator's label for 3. For 1 and 2 no title is checked, so it is left empty.
        const char* title;
    };
    struct Case {
        int role;
        std::vector<Expect> rows;
    };
    // The same member draws different controls depending on who looks: user 21 gets 3 for the
    // creator, 2 for an admin and 0 for a plain user. The player's own row is plain in each case.
    const Case cases[] = {
        {ClubServer::creator,
         {{"24", 1, ""}, {"17", 0, "مدیر"}, {"21", 3, "کاربر"}, {"23", 3, "قائم مقام"}}},
        {ClubServer::admin,
         {{"24", 1, ""}, {"17", 0, "قائم مقام"}, {"20", 0, "مدیر"}, {"21", 2, ""}}},
        {ClubServer::user,
         {{"24", 0, "منتظر تایید"}, {"17", 0, "کاربر"}, {"20", 0, "مدیر"}, {"21", 0, "کاربر"}, {"23", 0, "قائم مقام"}}},
    };
    for (const Case& c : cases) {
        // Without the reset, the club and role of the previous round would still be in the shared
        // state when the next hub opens.
        ClubData::state() = ClubData::State{};
        // A new club server on the same game server starts each round empty, so one role's members
        // are not piled on those of the last.
        ClubServer own(server);
        FillClub(own, c.role);
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr) << c.role;
        MyClubPanel* panel = hub->myClubScript.get();
        auto rows = Rows(panel);
        // The ghost is the one member missing from the rows: 5 members give 4 rows for the
        // creator, 6 give 5 for the others.
        ASSERT_EQ(rows.size(), c.role == ClubServer::creator ? 4u : 5u) << c.role;
        EXPECT_EQ(rows.front()->userId, "24") << c.role;  // the request first
        EXPECT_EQ(Row(panel, "22"), nullptr) << c.role;     // the ghost never shows
        EXPECT_EQ(Numbers(panel), c.role == ClubServer::creator ? "1234" : "12345") << c.role;
        for (const Expect& e : c.rows) {
            ClubMemberItem* row = Row(panel, e.userId);
            ASSERT_NE(row, nullptr) << c.role << " " << e.userId;
            EXPECT_EQ(row->ShownControls(), e.controls) << c.role << " " << e.userId;
            if (e.controls == 0 && *e.title) EXPECT_EQ(TextOf(row->txtUserType), e.title) << c.role << " " << e.userId;
            if (e.controls == 3) EXPECT_EQ(TextOf(row->txtCreatorUserType), e.title) << c.role << " " << e.userId;
        }
        // The own row in orange, the others white.
        EXPECT_EQ(Row(panel, "17")->txtUserName->color, ClubMemberItem::kOwnColor) << c.role;
        EXPECT_EQ(Row(panel, "21")->txtUserName->color, ClubMemberItem::kOtherColor) << c.role;
        // The counter, unlike the list, includes the ghost, so it reads one more than the rows
        // shown: 5 against 4, or 6 against 5.
        EXPECT_EQ(TextOf(panel->txtUserNumber), c.role == ClubServer::creator ? "5/20" : "6/20") << c.role;
        EXPECT_EQ(TextOf(panel->txtClubType), "خصوصی") << c.role;
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        // Unloading is asynchronous; the steps let it finish before the next round opens a hub of
        // the same name.
        Step(3);
    }
}

TEST_F(ClubMembersTest, ThePlayerMissingFromTheOwnListLeavesTheHubWithoutAClub) {
    // A full member and one still waiting must both end without a club.
    for (int role : {ClubServer::user, ClubServer::pending}) {
        ClubData::state() = ClubData::State{};
        ClubServer own(server);
        own.AddClub("12", "Rally");
        own.AddMember("12", "17", role, "Me");
        own.AddMember("12", "20", ClubServer::creator, "Boss");
        // The reply keeps the true club header but lists user 20 alone, while the server's records
        // still hold user 17. The hub must go by the list it was given and drop the club.
        server.Script("GetClubInfo", {GameServer::Framed(ClubServer::HeaderText(*own.FindClub("12")) + "#" +
                                                         "20,U20,1,Boss,2,30")});
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr) << role;
        EXPECT_FALSE(ClubData::HasClub()) << role;
        EXPECT_TRUE(hub->imgNotif->activeSelf()) << role;
        EXPECT_EQ(hub->selectedItem, Item::searchClub) << role;
        EXPECT_TRUE(EntryShown(hub, Item::createClub)) << role;
        EXPECT_FALSE(EntryShown(hub, Item::myClub)) << role;
        // The empty list takes the scripted reply off again once the round is over.
        server.Script("GetClubInfo", {});
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        Step(3);
    }
}

TEST_F(ClubMembersTest, AnAcceptedRequestReloadsTheClubOnceAsAMember) {
    clubs.AddClub("12", "Rally", 1);
    clubs.AddMember("12", "17", ClubServer::pending, "Me");
    clubs.AddMember("12", "20", ClubServer::creator, "Boss");
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(ClubData::state().role, Role::waitForAdminConfirm);
    EXPECT_TRUE(Shown(hub->myClubScript->waitForAdminConfirm));
    EXPECT_FALSE(EntryShown(hub, Item::clubEvent));
    // Opening the hub has already loaded the club, so later loads are counted from this mark.
    const int loads = server.count("GetClubInfo");

    // The creator accepts meanwhile; the next load finds the player a user.
    {
        // The club must be copied: the next line empties its member list, and the loop after it
        // reads the old members from the copy.
        ClubServer::Club c = *clubs.FindClub("12");
        clubs.AddClub("12", "Rally", 1).members = {};
        // Everyone is added back with the same role except user 17, who turns from pending into a
        // user.
        for (auto m : c.members) clubs.AddMember("12", m.userId, m.userId == "17" ? ClubServer::user : m.role, m.name);
    }
    hub->btnClubItem_Click("searchClub");
    hub->btnClubItem_Click("myClub");
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(ClubData::state().role, Role::user);
    EXPECT_EQ(hub->myClubScript->userRole, Role::user);
    EXPECT_FALSE(Shown(hub->myClubScript->waitForAdminConfirm));
    EXPECT_TRUE(EntryShown(hub, Item::clubEvent));
    EXPECT_EQ(TextOf(hub->myClubScript->txtLeaveText), "خروج از کلوپ");
    // One load on the click, one with the new role; then it rests.
    EXPECT_EQ(server.count("GetClubInfo"), loads + 2);
    // A load that reacts to a changed role by loading again could go on doing so; the pause gives
    // such a loop time to show in the count.
    Settle(1);
    EXPECT_EQ(server.count("GetClubInfo"), loads + 2);
}

TEST_F(ClubMembersTest, AnAdminWhoConfirmsARequestStaysAnAdmin) {
    FillClub(ClubServer::admin);
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    MyClubPanel* panel = hub->myClubScript.get();
    Row(panel, "24")->btnConfirmUser_Click();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(clubs.RoleOf("12", "24"), ClubServer::user);
    // The club id comes first and the confirmed member second.
    EXPECT_EQ(server.received("ConfirmUser").at(0).fields, (std::vector<std::string>{"12", "24"}));
    // Confirming turns user 24 into a user. That new role must not land on the player, so both the
    // panel's copy and the shared state are checked.
    EXPECT_EQ(panel->userRole, Role::admin);
    EXPECT_EQ(ClubData::state().role, Role::admin);
    EXPECT_EQ(TextOf(panel->txtLeaveText), "خروج از کلوپ");
    EXPECT_EQ(Row(panel, "24")->ShownControls(), 2);  // now a user the admin may remove
    // Leaving as an admin leaves; the club stays.
    panel->btnDeleteUser_Click();
    // An admin gets the dialog body of an ordinary member who leaves, not the creator's, which
    // deletes the club.
    EXPECT_EQ(hub->applyChangeScript->ShownBody(), hub->applyChangeScript->userWantToRemovePanel.get());
    hub->applyChangeScript->btnUserWantToRemove_OK_Click();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(server.received("DeleteUserFromClub").back().fields, (std::vector<std::string>{"12", "17", "0"}));
    EXPECT_TRUE(clubs.FindClub("12"));
    EXPECT_FALSE(clubs.RoleOf("12", "17"));
    EXPECT_FALSE(ClubData::HasClub());
    EXPECT_EQ(hub->selectedItem, Item::searchClub);
    EXPECT_TRUE(hub->imgNotif->activeSelf());
}

TEST_F(ClubMembersTest, TheCreatorPromotesRemovesAndDeletesTheClubOnLeaving) {
    FillClub(ClubServer::creator);
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    MyClubPanel* panel = hub->myClubScript.get();
    // The creator's leave button says that the club is deleted as well, while an admin's speaks of
    // leaving alone.
    EXPECT_EQ(TextOf(panel->txtLeaveText), "خروج و حذف کلوپ");
    EXPECT_TRUE(EntryShown(hub, Item::editClub));
    EXPECT_EQ(ClubData::state().clubHeader.clubName, "Rally");

    Row(panel, "21")->btnChangeUserRole_Click();
    ASSERT_TRUE(Idle(hub));
    // Here the fields are the member and the new role, with no club id, unlike the confirm and
    // delete requests.
    EXPECT_EQ(server.received("ChangeUserRole").at(0).fields, (std::vector<std::string>{"21", "admin"}));
    EXPECT_EQ(clubs.RoleOf("12", "21"), ClubServer::admin);
    EXPECT_EQ(TextOf(Row(panel, "21")->txtCreatorUserType), "قائم مقام");

    ClubMemberItem* sara = Row(panel, "23");
    sara->btnDeleteUser_Click();
    EXPECT_EQ(hub->applyChangeScript->ShownBody(), hub->applyChangeScript->adminWantToRemoveUserPanel.get());
    hub->applyChangeScript->btnAdminWantToRemoveUser_OK_Click();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(server.received("DeleteUserFromClub").at(0).fields, (std::vector<std::string>{"12", "23", "1"}));
    EXPECT_FALSE(clubs.RoleOf("12", "23"));
    EXPECT_EQ(Row(panel, "23"), nullptr);
    // Promoting one member and removing another must leave the creator's own role as it was.
    EXPECT_EQ(panel->userRole, Role::creator);

    panel->btnDeleteUser_Click();
    EXPECT_EQ(hub->applyChangeScript->ShownBody(), hub->applyChangeScript->adminWantToRemovePanel.get());
    hub->applyChangeScript->btnAdminWantToRemoveClub_OK_Click();
    ASSERT_TRUE(Idle(hub));
    // The third field tells the removals apart: 0 when a member leaves, 1 when a member is removed
    // by someone else, 2 when the creator leaves and the club goes too. A wrong value here would
    // mix up leaving with deleting.
    EXPECT_EQ(server.received("DeleteUserFromClub").back().fields, (std::vector<std::string>{"12", "17", "2"}));
    EXPECT_FALSE(clubs.FindClub("12"));
    EXPECT_FALSE(ClubData::HasClub());
    EXPECT_EQ(hub->selectedItem, Item::searchClub);
}

TEST_F(ClubMembersTest, AnActionTheServerRefusesShowsTheRefusalAndChangesNothing) {
    FillClub(ClubServer::admin);
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    MyClubPanel* panel = hub->myClubScript.get();
    // The creator takes the player's admin role away while the list is open.
    {
        // The change goes to the server alone and the hub does not reload, so its rows still offer
        // an admin's controls and the presses below do reach the server. The copy is needed
        // because the members are cleared next.
        ClubServer::Club c = *clubs.FindClub("12");
        clubs.AddClub("12", "Rally", 1).members = {};
        for (auto m : c.members) clubs.AddMember("12", m.userId, m.userId == "17" ? ClubServer::user : m.role, m.name);
    }
    Row(panel, "24")->btnConfirmUser_Click();
    ASSERT_TRUE(RunUntil([&] { return Shown(hub->cannotConnectPanel); }));
    EXPECT_EQ(clubs.RoleOf("12", "24"), ClubServer::pending);
    EXPECT_FALSE(Shown(hub->waitPanel));
    // An action does not empty the screen.
    EXPECT_TRUE(ScreenShown(hub, Item::myClub));
    EXPECT_EQ(hub->selectedItem, Item::myClub);

    // The cannot-connect panel is already up from the first refusal, so this second part rests
    // mainly on the role that stays unchanged on the server.
    Row(panel, "21")->btnDeleteUser_Click();
    hub->applyChangeScript->btnAdminWantToRemoveUser_OK_Click();
    Settle(2);
    EXPECT_EQ(clubs.RoleOf("12", "21"), ClubServer::user);
    EXPECT_TRUE(Shown(hub->cannotConnectPanel));
}

TEST_F(ClubMembersTest, JoinRefusalsSendNoRequestButAGhostMayAsk) {
    struct Case {
        int level;
        int members;
        bool ghost;
        bool request;
        const char* body;
    };
    // The club asks for level 5 and holds 20. Level 4 is turned away as too low, 20 members as
    // full; a ghost passes both limits at once. The last case sits right on the edges: level 5 is
    // enough, and with 19 members one place is left.
    const Case cases[] = {{4, 3, false, false, "levelIsLowPanel"},
                          {10, 20, false, false, "underestandPanel"},
                          {4, 20, true, true, ""},
                          {5, 19, false, true, ""}};
    for (const Case& c : cases) {
        ClubData::state() = ClubData::State{};
        ClubServer own(server);
        own.AddPlayer("17").ghost = c.ghost;
        own.AddClub("30", "Other", 0, 5);
        // Ids run from 100 up, so none of the fillers can be the player, user 17.
        for (int i = 0; i < c.members; ++i) own.AddMember("30", std::to_string(100 + i), ClubServer::user);
        StaticValues::level = c.level;
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr);
        hub->ShowClubInfo("30");
        ASSERT_TRUE(Idle(hub));
        MyClubPanel* visit = hub->clubInfoScript.get();
        // The join button shows in every case, so a refusal comes from pressing it and not from a
        // hidden control.
        ASSERT_TRUE(visit->btnJoinClub->gameObject()->activeSelf());
        // The count runs on over the rounds, so each round compares with its own start.
        const int before = server.count("InsertUserToClub");
        visit->btnAddUserToClub_Click();
        ASSERT_TRUE(Idle(hub));
        EXPECT_EQ(server.count("InsertUserToClub") > before, c.request) << c.level << " " << c.members;
        if (!c.request) {
            ClubApplyPanel* dialog = hub->applyChangeScript.get();
            auto* expected = std::string(c.body) == "levelIsLowPanel" ? dialog->levelIsLowPanel.get()
                                                                        : dialog->underestandPanel.get();
            EXPECT_EQ(dialog->ShownBody(), expected);
            // This body serves for more than one message, so the text has to be checked too.
            if (expected == dialog->underestandPanel.get())
                EXPECT_EQ(TextOf(dialog->txtUnderstandMessage), MyClubPanel::kClubFullText);
            EXPECT_FALSE(ClubData::HasClub());
        } else {
            EXPECT_TRUE(ClubData::HasClub());
            EXPECT_EQ(ClubData::clubId(), "30");
            EXPECT_EQ(hub->selectedItem, Item::myClub);
        }
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        Step(3);
    }
}

TEST_F(ClubMembersTest, JoinRepliesOfFullClosedAndRemovedClubs) {
    struct Case {
        const char* reply;
        const char* text;
        bool back;
    };
    // The three known replies each have a text, and only the removed club also asks for a
    // follow-up through needAction. A reply outside the known ones, such as "banana", is treated
    // as a failed request and brings up the cannot-connect panel.
    const Case cases[] = {{"ClubFull", MyClubPanel::kClubFullText, false},
                          {"Closed", MyClubPanel::kClubClosedText, false},
                          {"Removed", MyClubPanel::kClubRemovedText, true},
                          {"banana", nullptr, false}};
    clubs.AddClub("30", "Other");
    for (const Case& c : cases) {
        server.Script("InsertUserToClub", {GameServer::Framed(c.reply)});
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr);
        hub->ShowClubInfo("30");
        ASSERT_TRUE(Idle(hub));
        hub->clubInfoScript->btnAddUserToClub_Click();
        ASSERT_TRUE(Idle(hub));
        ClubApplyPanel* dialog = hub->applyChangeScript.get();
        if (c.text) {
            EXPECT_EQ(TextOf(dialog->txtUnderstandMessage), c.text) << c.reply;
            EXPECT_EQ(dialog->needAction, c.back) << c.reply;
        } else {
            EXPECT_TRUE(Shown(hub->cannotConnectPanel)) << c.reply;
        }
        // No round may end with a club; the loop relies on that, as it does not clear ClubData
        // between rounds.
        EXPECT_FALSE(ClubData::HasClub()) << c.reply;
        EXPECT_FALSE(clubs.RoleOf("30", "17")) << c.reply;
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        Step(3);
    }
}

TEST_F(ClubMembersTest, FavouritesFromAVisitedClubAreKeptOnceInTheStore) {
    clubs.AddClub("30", "Other");
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    hub->ShowClubInfo("30");
    ASSERT_TRUE(Idle(hub));
    MyClubPanel* visit = hub->clubInfoScript.get();
    EXPECT_TRUE(visit->btnAddToFavorite->gameObject()->activeSelf());
    EXPECT_FALSE(visit->btnRemoveFromFavorite->gameObject()->activeSelf());
    std::vector<std::string> notices;
    // A notice screen registered by the build takes the hook as it first wakes: wake it before
    // the test puts its own in place.
    hub->workFinishedPanel->SetActive(true);
    hub->workFinishedPanel->SetActive(false);
    // The hook holds a reference to the local list of notices, so it has to be taken out again
    // before that list goes out of scope.
    ClubMenu::hooks().showWorkFinishedMessage = [&](const std::string& t) { notices.push_back(t); };
    // Pressed twice on purpose: the store must still hold the id once, as "30" and not as a
    // repeated entry.
    visit->btnAddToFavoriteClub_Click();
    visit->btnAddToFavoriteClub_Click();
    EXPECT_EQ(Stored("p1"), "30");
    EXPECT_FALSE(visit->btnAddToFavorite->gameObject()->activeSelf());
    EXPECT_TRUE(visit->btnRemoveFromFavorite->gameObject()->activeSelf());
    visit->btnRemoveClubFromFavorite_Click();
    EXPECT_EQ(Stored("p1"), "");
    // Both presses to add give a notice, the second too although the store stays the same, and the
    // removal gives the third.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0], "کلوپ به علاقه مندی ها اضافه شد");
    EXPECT_EQ(notices[2], "کلوپ از علاقه مندی ها حذف شد");
    ClubMenu::hooks() = ClubMenu::Hooks{};
}

TEST_F(ClubMembersTest, MalformedClubInfoRepliesAreRefusedWithoutAChangeOfState) {
    clubs.AddClub("12", "Rally");
    clubs.AddMember("12", "17", ClubServer::creator, "Me");
    // In order: a header of eight fields with no "#" after it, a header one field short, a
    // separator with nothing around it, and an empty reply.
    const char* bad[] = {"12,K1,Rally,d,1,1,0,3", "12,K1,Rally,d,1,1,0#17,U17,1,Me,2,1", "#", ""};
    for (const char* reply : bad) {
        ClubData::state() = ClubData::State{};
        server.Script("GetClubInfo", {GameServer::Framed(reply)});
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr) << reply;
        EXPECT_TRUE(Shown(hub->cannotConnectPanel)) << reply;
        // The state was cleared and this reply is refused, so the club and role seen here come
        // from another answer the hub had received. A bad list must not wipe them.
        EXPECT_EQ(ClubData::state().role, Role::creator) << reply;
        EXPECT_EQ(ClubData::clubId(), "12") << reply;
        EXPECT_TRUE(Rows(hub->myClubScript.get()).empty()) << reply;
        EXPECT_FALSE(ScreenShown(hub, Item::myClub)) << reply;  // a load empties its screen
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        Step(3);
    }
    // Rows too short, with unknown roles or no id drop out; the rest show.
    ClubData::state() = ClubData::State{};
    // Rows are split at "*" and fields at commas. "x" is too short, the next row has an empty id,
    // and user 30 carries the unknown role 7, which leaves users 17 and 31. The header's count of
    // 3 does not decide how many rows show.
    server.Script("GetClubInfo", {GameServer::Framed("12,K1,Rally,d,1,1,0,3#17,U17,1,Me,2,1*x*,U,1,N,1,1*30,U30,1,Q,7,1*31,U31,1,Ok,1,4")});
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    auto rows = Rows(hub->myClubScript.get());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->userId, "31");
}

}  // namespace
