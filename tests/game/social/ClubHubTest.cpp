/*
 * Drives the club hub scene against a loopback server and checks which screens, list entries,
 * panels and requests follow from the login reply. A test prepares clubs or scripted replies
 * first, because opening the hub is what sends the login, and then acts on the ClubMenu it gets
 * back. ClubData::state(), ClubMenu::hooks() and ClubMenu::entry() are static and outlive the
 * scene. Tests that open the hub several times therefore reset what they touched and unload the
 * scene before the next round.
 */
#include <string>
#include <vector>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/app/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/social/ClubBlockPanel.h"
#include "platform/DesktopOpener.h"
#include "game/social/ClubApplyPanel.h"
#include "tests/game/social/ClubHubFixture.h"

namespace {

using Role = ClubData::UserRole;

class ClubHubTest : public ClubHubFixture {};

TEST_F(ClubHubTest, ANoClubLoginOffersCreationAndSearchAndShowsTheBadge) {
    // The player is known to the server but belongs to no club; the unread count alone has to
    // light the badge.
    clubs.AddPlayer("17").unread = 3;
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(server.count("ClubLogin"), 1);
    const auto login = server.received("ClubLogin").at(0).fields;
    // The login fields are read by position, so the length is asserted before any index is used.
    // The values compared are those the fixture's SetUp() put into StaticValues.
    ASSERT_GE(login.size(), 10u);
    EXPECT_EQ(login[0], "17");
    EXPECT_EQ(login[1], "Me");
    EXPECT_EQ(login[4], "10");
    EXPECT_FALSE(ClubData::HasClub());
    EXPECT_TRUE(hub->imgNotif->activeSelf());
    EXPECT_TRUE(EntryShown(hub, Item::createClub));
    EXPECT_FALSE(EntryShown(hub, Item::myClub));
    EXPECT_FALSE(EntryShown(hub, Item::editClub));
    EXPECT_FALSE(EntryShown(hub, Item::clubEvent));
    EXPECT_FALSE(EntryShown(hub, Item::clubLocalEvent));
    EXPECT_EQ(hub->selectedItem, Item::searchClub);
    EXPECT_TRUE(hub->open);
    EXPECT_FALSE(Shown(hub->cannotConnectPanel));
}

TEST_F(ClubHubTest, MemberLoginsOpenTheOwnClubWithTheEntriesOfTheRole) {
    struct Case {
        int role;
        bool events;
        bool edit;
        bool ghost;
    };
    // A pending member gets the own club's screen but no event entries, and of these four roles
    // only the creator may edit. The ghost has the events like an admin and differs by the
    // isGhostUser flag.
    const Case cases[] = {{ClubServer::ghost, true, false, true},
                          {ClubServer::pending, false, false, false},
                          {ClubServer::creator, true, true, false},
                          {ClubServer::admin, true, false, false}};
    for (const Case& c : cases) {
        // The state is static and would carry the role and club of the previous round into this
        // login.
        ClubData::state() = ClubData::State{};
        ClubServer own(server);
        own.AddClub("12", "Rally");
        own.AddMember("12", "17", c.role, "Me");
        int checks = 0;
        // The hook stands in for the local event check and counts its calls. It should run once
        // for the roles that see the event entries and not at all for a pending member.
        ClubMenu::hooks().checkLocalEvent = [&](const std::string& id) {
            EXPECT_EQ(id, "12");
            ++checks;
        };
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr) << c.role;
        EXPECT_EQ(ClubData::clubId(), "12") << c.role;
        EXPECT_EQ(ClubData::state().isGhostUser, c.ghost) << c.role;
        EXPECT_FALSE(hub->imgNotif->activeSelf()) << c.role;
        EXPECT_EQ(hub->selectedItem, Item::myClub) << c.role;
        EXPECT_TRUE(ScreenShown(hub, Item::myClub)) << c.role;
        EXPECT_TRUE(EntryShown(hub, Item::myClub)) << c.role;
        EXPECT_FALSE(EntryShown(hub, Item::createClub)) << c.role;
        EXPECT_EQ(EntryShown(hub, Item::clubEvent), c.events) << c.role;
        EXPECT_EQ(EntryShown(hub, Item::clubLocalEvent), c.events) << c.role;
        EXPECT_EQ(EntryShown(hub, Item::editClub), c.edit) << c.role;
        EXPECT_EQ(checks, c.events ? 1 : 0) << c.role;
        EXPECT_EQ(TextOf(hub->myClubScript->txtClubName), "Rally") << c.role;
        // The hook refers to this round's `checks`, so it is dropped before that variable goes out
        // of scope.
        ClubMenu::hooks() = ClubMenu::Hooks{};
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        // Unloading is asynchronous. The steps let it finish, so the next round opens a new hub
        // instead of meeting the old one.
        Step(3);
    }
}

TEST_F(ClubHubTest, VersionAndBlockedRepliesShowTheirNoticeAndCloseTheList) {
    // Each word must show its own notice and leave the other hidden. In both cases the list closes
    // and no screen is selected.
    for (const char* word : {"VERSIONERROR", "BLOCKED"}) {
        server.Script("ClubLogin", {Login(word)});
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr) << word;
        const bool blocked = std::string(word) == "BLOCKED";
        EXPECT_EQ(Shown(hub->blockPanel), blocked) << word;
        EXPECT_EQ(Shown(hub->upgradePanel), !blocked) << word;
        EXPECT_FALSE(hub->open) << word;
        EXPECT_FALSE(Shown(hub->rightPanel)) << word;
        EXPECT_EQ(hub->selectedItem, Item::none) << word;
        EXPECT_TRUE(hub->NoticeShown()) << word;
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        Step(3);
    }
}

TEST_F(ClubHubTest, TheLoginRepeatsEachTimeTheServerAsksForTheStatistics) {
    // The replies are used in order. Two requests for statistics each cause one UpdateAnalytic and
    // another login, and the third login is accepted: three logins, two updates.
    server.Script("ClubLogin", {Login("SETANALYTIC"), Login("SETANALYTIC"), Login("NONE,0,False")});
    // One reply is enough for two updates, because the last scripted reply is repeated once the
    // list is used up.
    server.Script("UpdateAnalytic", {GameServer::Framed("OK")});
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(server.count("ClubLogin"), 3);
    EXPECT_EQ(server.count("UpdateAnalytic"), 2);
    EXPECT_EQ(hub->selectedItem, Item::searchClub);
    EXPECT_FALSE(Shown(hub->cannotConnectPanel));
}

TEST_F(ClubHubTest, AServerThatNeverStopsAskingEndsInTheCannotConnectPanel) {
    server.Script("ClubLogin", {Login("SETANALYTIC")});
    server.Script("UpdateAnalytic", {GameServer::Framed("OK")});
    ClubMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(hub->cannotConnectPanel); }, 60));
    // The count is the first login plus one repeat for each permitted round. The limit is what
    // ends the loop, since the scripted server gives the same answer each time.
    EXPECT_EQ(server.count("ClubLogin"), ClubMenu::kMaxAnalyticRounds + 1);
    EXPECT_TRUE(hub->loginFailer);
    EXPECT_FALSE(Shown(hub->bigWaitPanel));
}

TEST_F(ClubHubTest, AFailingLoginIsTriedAFewTimesWithGrowingWaitsThenGivesUp) {
    server.Script("ClubLogin", {GameServer::Drop()});
    ClubMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown(hub->cannotConnectPanel); }, 120));
    // One login attempt may cost several requests on a dropped connection, so the share per
    // attempt is worked out from the total: the first attempt plus one for each entry in
    // kLoginRetryWaits.
    const int perLogin = server.count("ClubLogin") / (1 + static_cast<int>(std::size(ClubMenu::kLoginRetryWaits)));
    // The division drops a remainder, so this also checks that the attempts cost the same. With 8
    // requests the share is 2 and 2 × 4 is 8, but 9 would also give 2 and fail. The 4 fixes the
    // number of waits at three.
    EXPECT_EQ(server.count("ClubLogin"), perLogin * 4);
    // Without this, no requests at all would satisfy the line above, as 0 equals 0 × 4.
    EXPECT_GT(perLogin, 0);
    // Nothing more goes out once the panel is up.
    const int sent = server.count("ClubLogin");
    Settle(10);
    EXPECT_EQ(server.count("ClubLogin"), sent);
    EXPECT_TRUE(hub->loginFailer);
    EXPECT_FALSE(Shown(hub->bigWaitPanel));
    EXPECT_EQ(hub->selectedItem, Item::none);
}

TEST_F(ClubHubTest, AnUnregisteredPlayerIsNotLoggedIn) {
    // The id "0" marks a player who is not registered. The hub must then show the panel straight
    // away without sending a login.
    StaticValues::userId = "0";
    ClubMenu* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    Settle(0.5);
    EXPECT_EQ(server.count("ClubLogin"), 0);
    EXPECT_TRUE(Shown(hub->cannotConnectPanel));
    EXPECT_TRUE(hub->loginFailer);
    // The back key closes the panel first; the failed login then leads out (no garage here:
    // the hub stays).
    hub->CloseMenu();
    EXPECT_FALSE(Shown(hub->cannotConnectPanel));
    EXPECT_FALSE(hub->loginFailer);
}

TEST_F(ClubHubTest, MalformedLoginRecordsAreRefusedWithoutAChangeOfState) {
    for (const char* bad : {"12,K100", "12,K100,9,0"}) {
        ClubData::state() = ClubData::State{};
        // The role is set to a value the test can recognise afterwards. If the parser stored
        // fields before it had checked the whole record, admin would be overwritten.
        ClubData::state().role = Role::admin;
        server.Script("ClubLogin", {Login(bad)});
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr) << bad;
        EXPECT_TRUE(Shown(hub->cannotConnectPanel)) << bad;
        EXPECT_FALSE(ClubData::HasClub()) << bad;
        EXPECT_EQ(ClubData::state().role, Role::admin) << bad;
        // A refused login must also stop the chain, so no club information is requested for the id
        // in the bad record.
        EXPECT_EQ(server.count("GetClubInfo"), 0) << bad;
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        Step(3);
    }
}

TEST_F(ClubHubTest, TheHistoryGoesBackThroughAVisitedClubAndClosesItsEntry) {
    clubs.AddClub("12", "Rally");
    clubs.AddMember("12", "17", ClubServer::user, "Me");
    clubs.AddClub("30", "Other");
    clubs.AddMember("30", "40", ClubServer::creator);
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    hub->btnClubItem_Click("searchClub");
    EXPECT_EQ(hub->selectedItem, Item::searchClub);
    EXPECT_EQ(hub->lastSelectedItem, Item::myClub);
    // Reads the entry's current position at the time of the call, so the same lambda can compare
    // the list before and after the visit.
    auto place = [&](Item item) {
        return engine::RectTransform::Of(hub->GetItemPack(item)->masterItem.get())->anchoredPosition.y;
    };
    // Taken before the visit adds its clubInfo entry to the list; the end of the visit has to
    // bring this exact position back.
    const float searchAt = place(Item::searchClub);
    hub->ShowClubInfo("30");
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(hub->selectedItem, Item::clubInfo);
    EXPECT_TRUE(EntryShown(hub, Item::clubInfo));
    EXPECT_FALSE(hub->open);
    EXPECT_EQ(TextOf(hub->clubInfoScript->txtClubName), "Other");
    // Player 17 is no member of club 30, so the visit is made as a viewer although the player has
    // a role in club 12.
    EXPECT_EQ(hub->clubInfoScript->userRole, Role::viewer);

    hub->btnBack_Click();
    EXPECT_EQ(hub->selectedItem, Item::searchClub);
    EXPECT_FALSE(EntryShown(hub, Item::clubInfo));
    EXPECT_FALSE(ScreenShown(hub, Item::clubInfo));
    EXPECT_TRUE(ScreenShown(hub, Item::searchClub));
    EXPECT_TRUE(hub->open);
    // Going back also restores the step before the search, so the visit leaves no trace in the
    // history.
    EXPECT_EQ(hub->lastSelectedItem, Item::myClub);
    // The entries below the visit's close up again.
    EXPECT_EQ(place(Item::searchClub), searchAt);

    // The own club's id opens the own screen, not a visit.
    hub->ShowClubInfo("12");
    EXPECT_EQ(hub->selectedItem, Item::myClub);
    EXPECT_FALSE(EntryShown(hub, Item::clubInfo));
}

TEST_F(ClubHubTest, TheBackKeyClosesTheCannotConnectPanelFirst) {
    clubs.AddClub("12", "Rally");
    clubs.AddMember("12", "17", ClubServer::user, "Me");
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    hub->ShowClubInfo("55");  // a club the server no longer has
    ASSERT_TRUE(RunUntil([&] { return Shown(hub->applyChangePanel); }));
    EXPECT_EQ(hub->applyChangeScript->ShownBody(), hub->applyChangeScript->clubRemovedPanel.get());
    // Confirming the notice returns to the player's own club, since there is no visited club to
    // show.
    hub->applyChangeScript->btnClubRemoved_OK_Click();
    EXPECT_EQ(hub->selectedItem, Item::myClub);
    EXPECT_FALSE(Shown(hub->applyChangePanel));

    hub->SetActive_CannotConnectPanel(false);
    hub->btnClubItem_Click("searchClub");
    hub->CloseMenu();
    EXPECT_FALSE(Shown(hub->cannotConnectPanel));
    EXPECT_EQ(hub->selectedItem, Item::searchClub);  // the panel only, the screen stays
}

TEST_F(ClubHubTest, ReturningFromClubRacesOpensTheirScreens) {
    clubs.AddClub("12", "Rally");
    clubs.AddMember("12", "17", ClubServer::user, "Me");
    struct Case {
        bool clubEvent;
        bool testRace;
        Item expected;
    };
    // The entry flag chooses between the club event and the local event. For a local event a test
    // race leads to its list entry, while a real race leads to the detail screen.
    const Case cases[] = {{true, false, Item::clubEventDetail},
                          {false, false, Item::clubLocalEventDetail},
                          {false, true, Item::clubLocalEvent}};
    for (const Case& c : cases) {
        int reloads = 0;
        // Both reload hooks add to one counter, so the expected 1 means that one of them ran and
        // the other did not.
        ClubMenu::hooks().reloadClubEventDetail = [&] { ++reloads; };
        ClubMenu::hooks().reloadLocalEventDetail = [&] { ++reloads; };
        ClubMenu::hooks().isComeFromTestLocalEvent = [&] { return c.testRace; };
        // The flags are set before the hub opens, because it reads them while choosing its first
        // screen. It clears them afterwards, so that a later opening is not taken for another
        // return from a race.
        ClubMenu::entry().comeFromClubEvent = c.clubEvent;
        ClubMenu::entry().comeFromLocalClubEvent = !c.clubEvent;
        ClubMenu* hub = OpenHubAndWait();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->selectedItem, c.expected);
        EXPECT_EQ(reloads, 1);
        EXPECT_FALSE(ClubMenu::entry().comeFromClubEvent);
        EXPECT_FALSE(ClubMenu::entry().comeFromLocalClubEvent);
        // The hooks refer to this round's `reloads` and `c`, so they are cleared before the next
        // round begins.
        ClubMenu::hooks() = ClubMenu::Hooks{};
        engine::SceneManager::UnloadSceneAsync("ClubMenu");
        Step(3);
    }
}

TEST_F(ClubHubTest, TheBlockedNoticeOpensTheSupportChatOrAnEncodedMail) {
    const std::string script = dataDir + "/opener.sh", record = dataDir + "/opened.txt";
    // The script takes the place of the desktop's opener and appends its argument as one line, so
    // the test can read what would have been opened. The temporary stream closes at the end of
    // this statement, which completes the file before it is run.
    std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << record << "'\n";
    ::chmod(script.c_str(), 0755);
    engine::Settings::Set("opener.command", script);
    engine::Settings::Set("url.supportMailUrl", "help@korvand.example");
    engine::Settings::Set("url.generalTelegramAdminAccount", "https://t.me/korvand_help");
    engine::Settings::Set("url.inAppTelegramAdminAccount", "tg://resolve?domain=korvand_help");
    engine::Settings::Set("url.telegramPackageName", "org.telegram.messenger");
    server.Script("ClubLogin", {Login("BLOCKED")});
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    auto* notice = hub->blockPanel->GetComponent<ClubBlockPanel>();
    ASSERT_NE(notice, nullptr);
    notice->btnTelegram_Click();
    // The same button is pressed twice. Before this setting the web address is opened; once the
    // package counts as installed, the in-app address is used.
    engine::Settings::Set("packages.installed", "org.telegram.messenger");
    notice->btnTelegram_Click();
    notice->ChatInMail();
    // The openers run on their own, so the record is complete only after they have ended; reading
    // it earlier could miss lines.
    ASSERT_TRUE(platform::DesktopOpener::WaitForOpeners(5));
    std::ifstream in(record);
    std::vector<std::string> opened;
    for (std::string line; std::getline(in, line);) opened.push_back(line);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://t.me/korvand_help");
    EXPECT_EQ(opened[1], "tg://resolve?domain=korvand_help");
    // The subject travels percent-encoded as a query, not as "subject:" text.
    const std::string& mail = opened[2];
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The two percent groups are the UTF-8 bytes of the subject's first letter.
    EXPECT_EQ(mail.rfind("mailto:help@korvand.example?subject=%D8%AD", 0), 0u) << mail;
    EXPECT_NE(mail.find("&body="), std::string::npos) << mail;
    // A single raw space would show that some part of the subject or body was left unencoded.
    EXPECT_EQ(mail.find(' '), std::string::npos) << mail;
    EXPECT_EQ(mail.find("subject:"), std::string::npos) << mail;
    // Without a garage the decline button leaves nothing.
    notice->btnNoThanks_Click();
    Step(3);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("ClubMenu").isLoaded());
}

}  // namespace

namespace {

// A further play of the club event is checked in the coin it is priced in: keys in keys,
// silver in silver, gold in gold; short of that coin the no-coins window opens and no race
// starts, whatever the other balances hold.
TEST_F(ClubHubTest, APaidPlayIsCheckedInTheCoinItIsPricedIn) {
    struct Case {
        const char* coin;
        int silver, gold, keys;
        bool starts;
    };
    // The price is 3 in all cases. Silver 2 is refused although gold and keys stand at 100, while
    // silver 3 with nothing else is enough, so the exact price suffices. "Silver" with a capital
    // shows that the coin's name is matched without regard to case.
    const Case cases[] = {
        {"key", 0, 100, 0, false}, {"key", 0, 0, 3, true},      {"silver", 2, 100, 100, false},
        {"Silver", 3, 0, 0, true}, {"gold", 100, 2, 100, false}, {"gold", 0, 3, 0, true},
    };
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->applyChangeScript);
    auto& hooks = ClubMenu::hooks();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.coin) + " s" + std::to_string(c.silver) + " g" + std::to_string(c.gold) + " k" +
                     std::to_string(c.keys));
        StaticValues::silverCoinNo = c.silver;
        StaticValues::goldCoinNo = c.gold;
        StaticValues::keyNumber = c.keys;
        int started = 0;
        // The coin is copied into the hook, so it does not depend on the loop's variable.
        hooks.extraPlayCoinType = [coin = std::string(c.coin)] { return coin; };
        hooks.extraPlayCoinNo = [] { return 3; };
        hooks.startEventRace = [&started] { ++started; };
        hub->applyChangeScript->btnPayClubEvent_Click();
        Settle(0.1);
        EXPECT_EQ(started, c.starts ? 1 : 0);
        engine::GameObject* window = Find("NoCoinsWindow(Clone)");
        EXPECT_EQ(window != nullptr, !c.starts);
        // The window is destroyed at once, because one left over would be found in the next round
        // and taken for a new refusal.
        if (window) engine::GameObject::DestroyImmediate(window);
    }
    // The last hook still refers to a `started` that ended with the loop, so it is removed here.
    hooks.startEventRace = nullptr;
}

}  // namespace
