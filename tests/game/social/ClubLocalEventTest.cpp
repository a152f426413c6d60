// Club local events in the hub: the creation form, its drop-downs and name filter, a created
// event shown and another made after it, the entry paid and the race started, and the local
// event check that gives up to the cannot-connect panel.
#include <string>
#include <vector>

#include "engine/scene/SceneCatalog.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/data/StoredKeys.h"
#include "game/scenes/EventScenes.h"
#include "game/social/ClubApplyPanel.h"
#include "game/social/CreateLocalEventPanel.h"
#include "game/social/EventManager.h"
#include "game/social/LocalEventDetailPanel.h"
#include "game/social/LocalEventLoginPanel.h"
#include "game/social/LocalEventPanel.h"
#include "tests/game/social/ClubEventFixture.h"
#include "tests/support/ClubEventServer.h"

namespace {

using EB = EventBase;

// A rejected character leaves no blank behind: "race,one" becomes "raceone". Persian letters and
// digits stay while "é" and the emoji go, so lying outside ASCII is not in itself a ground for
// removal. The opening bracket "[" is kept although the closing "]" is taken out, so brackets are
// not handled as pairs.
TEST(LocalEventName, EveryCharacterNotAllowedIsTakenOut) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Friday Cup", "Friday Cup"},
        {"جام جمعه ۱۴۰۵", "جام جمعه ۱۴۰۵"},
        {"a*b#c|d~e", "abcde"},
        {"race,one", "raceone"},
        {"(fast)! +_.{}<>?[", "(fast)! +_.{}<>?["},
        {"a]b\\c/d@e^f`g=h-i:j;k", "abcdefghijk"},
        {"ok😀é", "ok"},
    };
    for (const Case& c : cases) EXPECT_EQ(CreateLocalEventPanel::FilterName(c.in), c.out) << c.in;
}

// Adds the one step the tests below share: club 12 gets the player, user 17, in a given role, and
// the hub is opened on its local event entry.
class ClubLocalEventTest : public ClubEventFixture {
protected:
    // The role is set on the server before the hub opens, so the hub learns it from its own load
    // and nothing is written into the client. Null comes back both when the hub does not open and
    // when the click does not come to rest, so callers must assert on the result before using it.
    ClubMenu* OpenLocalTab(int role) {
        clubs.AddMember("12", "17", role, "Me");
        ClubMenu* hub = OpenHubAndWait();
        if (!hub) return nullptr;
        hub->btnClubItem_Click("clubLocalEvent");
        return Idle(hub) ? hub : nullptr;
    }

};

TEST_F(ClubLocalEventTest, TheFormBuildsTheRecordFromItsDropDownsAndReadsItBack) {
    ClubMenu* hub = OpenLocalTab(ClubServer::creator);
    ASSERT_NE(hub, nullptr);
    auto* tab = ScreenOf<LocalEventPanel>(hub, Item::clubLocalEvent);
    ASSERT_TRUE(Shown(tab->createLocalEventPanel));  // no event, and the player may make one
    auto* form = ScreenOf<CreateLocalEventPanel>(hub, Item::clubLocalEvent);
    ASSERT_NE(form, nullptr);
    // The car list: "any car" and the player's cars, its list sized by the options.
    ASSERT_GE(form->dropEventCar->options.size(), 1u);
    EXPECT_EQ(form->dropEventCar->options[0].text, EB::kAnyCarText);
    // The list height follows the option count held between 2 and 5, at 80 per extra row: one or
    // two options give 160, three give 240, five or more give 400. Past five the list stops
    // growing.
    EXPECT_FLOAT_EQ(form->dropEventCar->maxListHeight,
                    160 + 80.0f * (std::clamp<int>(static_cast<int>(form->dropEventCar->options.size()), 2, 5) - 2));
    // A short name: no test, no create.
    form->inputEventName->setText("Ab*");
    // The handler is called by hand after setText. It writes the filtered name back into the field
    // and then decides whether the buttons can be pressed; "Ab*" ends as the two letters "Ab".
    form->OnNameEndEdit();
    EXPECT_EQ(form->inputEventName->text(), "Ab");
    EXPECT_FALSE(form->btnCreateEvent->interactable());
    // Blanks at the two ends go along with the "#", although a blank between words is kept
    // elsewhere, as in "Friday Cup".
    form->inputEventName->setText("  Cup#One  ");
    form->OnNameEndEdit();
    EXPECT_EQ(form->inputEventName->text(), "CupOne");
    EXPECT_TRUE(form->btnCreateEvent->interactable());
    EXPECT_TRUE(form->btnTestEvent->interactable());

    // Each drop-down set here gets an index other than 0, so a field filled from the first option
    // instead of the chosen one fails a check below.
    form->dropEventType->setValue(3);
    form->dropEventTime->setValue(2);
    form->dropEventDuration->setValue(3);
    form->dropEventNearMissPrize->setValue(4);
    form->dropEventMap->setValue(2);
    form->dropEventLight->setValue(1);
    form->dropEventDirection->setValue(1);
    form->dropEventEnterType->setValue(1);
    form->sliderTraffic->setValue(0.6f);
    form->sliderSpeed->setValue(1.2f);
    // The loop drives the factor to maxFactor, and surplus presses must leave it there rather than
    // carry it past the limit. The up button then goes dead.
    for (int i = 0; i < 12; ++i) form->btnUp_Click();
    EXPECT_EQ(form->eventEnterFactor, form->maxFactor);
    EXPECT_FALSE(form->btnUp->interactable());
    // One step under the maximum the label reads "4,500" with a grouping comma, while the record
    // made next carries the plain number 4500.
    form->btnDown_Click();
    EXPECT_EQ(form->txtEventEnter->text(), "4,500");
    // The record is held by value, so it stays fixed while the form is changed further down and
    // serves as the reference for the read-back at the end.
    const EB made = form->CreateEventData();
    EXPECT_EQ(made.serverEventName, "CupOne");
    EXPECT_EQ(made.eventType, EB::EventType::AverageSpeed);
    EXPECT_FLOAT_EQ(made.eventTime, 180);
    EXPECT_EQ(made.eventDuration, 72);
    // The 72 hours come back as 259,200 seconds left. The slack of 2 covers the clock running on
    // between making the record and asking it.
    EXPECT_NEAR(made.SecondsLeft(), 72 * 3600, 2);
    EXPECT_FLOAT_EQ(made.nearMissPrizeTime, 0.5f);
    EXPECT_EQ(made.map, SceneLoading::Map::map3);
    EXPECT_EQ(made.light, SceneLoading::Light::night);
    EXPECT_EQ(made.direction, StaticValues::GameModeDirection::twoWay);
    EXPECT_EQ(made.entryType, EB::CoinType::silver);
    EXPECT_EQ(made.entryPrice, 4500);
    EXPECT_FLOAT_EQ(made.leftSideDensity, 0.6f);
    EXPECT_FLOAT_EQ(made.masevaSpeed, 1.2f);
    // The car drop-down was not touched. The list shows kAnyCarText, but the record takes the
    // separate constant kAnyCar, so the shown text must not be stored as a car name.
    EXPECT_EQ(made.requiredCarName, EB::kAnyCar);
    // The pictures count from one and the drop-down from zero: index 2 is map3.
    EXPECT_TRUE(Shown(form->map3_image));
    EXPECT_FALSE(Shown(form->map1_image));

    // The opposite lane asks for a two-way road, and holds the direction there.
    form->dropEventDirection->setValue(0);
    // The direction was put to 0 just before, so the 1 expected next can come only from the change
    // of type.
    form->dropEventType->setValue(2);
    EXPECT_EQ(form->dropEventDirection->value(), 1);
    EXPECT_FALSE(form->dropEventDirection->interactable());
    // Leaving type 2 releases the lock. The direction is not set again before the next record is
    // made, so the comparison with the first record also relies on it having stayed at 1.
    form->dropEventType->setValue(0);
    EXPECT_TRUE(form->dropEventDirection->interactable());

    // What the form made, read back after a test race, makes the same record.
    form->dropEventType->setValue(3);
    EventBase* run = EventManager::Get()->CreateLocalEvent(form->CreateEventData());
    ASSERT_NE(run, nullptr);
    Step(1);
    // Name, time, map, entry type and price factor are knocked off their values first, so matching
    // them below takes a real restore by ShowEventData. A further field to be covered this way
    // needs resetting here too.
    form->inputEventName->setText("");
    for (auto* d : {&form->dropEventTime, &form->dropEventMap, &form->dropEventEnterType}) (*d)->setValue(0);
    form->eventEnterFactor = 1;
    form->ShowEventData(run);
    Step(2);
    const EB again = form->CreateEventData();
    EXPECT_EQ(again.serverEventName, made.serverEventName);
    EXPECT_EQ(again.eventType, made.eventType);
    EXPECT_FLOAT_EQ(again.eventTime, made.eventTime);
    EXPECT_EQ(again.eventDuration, made.eventDuration);
    EXPECT_FLOAT_EQ(again.nearMissPrizeTime, made.nearMissPrizeTime);
    EXPECT_EQ(again.map, made.map);
    EXPECT_EQ(again.light, made.light);
    EXPECT_EQ(again.direction, made.direction);
    EXPECT_EQ(again.entryType, made.entryType);
    EXPECT_EQ(again.entryPrice, made.entryPrice);
    EXPECT_FLOAT_EQ(again.masevaSpeed, made.masevaSpeed);
    EXPECT_FLOAT_EQ(again.leftSideDensity, made.leftSideDensity);
}

TEST_F(ClubLocalEventTest, ACreatedEventShowsItsEntryPageAndAnotherCanBeMadeAfterIt) {
    ClubMenu* hub = OpenLocalTab(ClubServer::admin);
    ASSERT_NE(hub, nullptr);
    auto* tab = ScreenOf<LocalEventPanel>(hub, Item::clubLocalEvent);
    auto* form = ScreenOf<CreateLocalEventPanel>(hub, Item::clubLocalEvent);
    ASSERT_TRUE(Shown(tab->createLocalEventPanel));
    form->inputEventName->setText("Friday, Cup");
    form->OnNameEndEdit();
    // The form's button brings up a confirmation dialog. The request counted below follows the
    // dialog's own button, which bears the same name.
    form->btnCreateLocalEvent_Click();
    ASSERT_TRUE(Shown(hub->applyChangeScript->createLocalEventPanel));
    hub->applyChangeScript->btnCreateLocalEvent_Click();
    ASSERT_TRUE(Idle(hub));
    ASSERT_EQ(server.count("CreateLocalClubEvent"), 1);
    EXPECT_EQ(server.received("CreateLocalClubEvent")[0].fields[2], "Friday Cup");
    // The lock must be off again once the request is done, because the same form makes a second
    // event further down.
    EXPECT_FALSE(form->lockClick);
    ASSERT_TRUE(RunUntil([&] { return Shown(tab->localEventLoginPanel); }));
    auto* page = ScreenOf<LocalEventLoginPanel>(hub, Item::clubLocalEvent);
    EXPECT_EQ(TextOf(page->txtTitle), "Friday Cup");
    // The id of the new event is kept both in memory and under its stored key, and the two must
    // agree.
    EXPECT_EQ(StaticValues::clubLocalEventId, "100");
    EXPECT_EQ(Stored(StoredKeys::clubLocalEventId), "100");
    // Making an event does not enter its maker: the page offers the entry and hides the race.
    EXPECT_TRUE(Shown(page->btnEnter));
    EXPECT_FALSE(Shown(page->btnRace));
    // Another one: the form takes it.
    page->btnCreateAnotherEvent_Click();
    ASSERT_TRUE(Shown(tab->createLocalEventPanel));
    // Called directly, without the dialog and without typing a name again, so the form goes on
    // with what it still holds.
    form->ApplyCreateLocalEvent();
    ASSERT_TRUE(Idle(hub));
    EXPECT_EQ(server.count("CreateLocalClubEvent"), 2);
}

TEST_F(ClubLocalEventTest, TheEntryIsPaidOnceTheServerAcceptsAndTheRaceStartsFromTheDetails) {
    Balances(1000, 20, 3);
    // The event is on the server before the hub opens, so the tab leads a plain user to the entry
    // page instead of the creation form.
    events.SetLocalEvent("12", ClubEventServer::LocalEventFields("NearMiss", 6, "silver", 500));
    ClubMenu* hub = OpenLocalTab(ClubServer::user);
    ASSERT_NE(hub, nullptr);
    auto* tab = ScreenOf<LocalEventPanel>(hub, Item::clubLocalEvent);
    ASSERT_TRUE(RunUntil([&] { return Shown(tab->localEventLoginPanel); }));
    auto* page = ScreenOf<LocalEventLoginPanel>(hub, Item::clubLocalEvent);
    ASSERT_TRUE(page->eventData);
    EXPECT_TRUE(Shown(page->imgSilver));
    EXPECT_EQ(page->txtEnterPrice->text(), "500×");
    EXPECT_EQ(page->txtRequiredCar->text(), EB::kAnyCarText);
    page->btnEnterToEvent_Click();
    ASSERT_TRUE(Shown(hub->applyChangeScript->localEventEnterCoinPanel));
    hub->applyChangeScript->btnJoinToLocalEvent_Click();
    ASSERT_TRUE(Idle(hub));
    EXPECT_TRUE(events.Entered("17", "6"));
    // Balances are read back from the store, so the 500 left of 1000 after an entry of 500 is
    // shown to be saved and not just changed in memory.
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::silverCoinNo, 500);
    EXPECT_EQ(hub->selectedItem, Item::clubLocalEventDetail);
    auto* detail = ScreenOf<LocalEventDetailPanel>(hub, Item::clubLocalEventDetail);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->btnStartEvent->interactable());
    detail->btnStartEvent_Click();
    ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::GetSceneByName("SceneLoading").isLoaded(); }, 5));
    EXPECT_EQ(StaticValues::gameMode, StaticValues::GameMode::clubLocalEvent);
    EXPECT_EQ(StaticValues::light, SceneLoading::Light::night);
    // Starting the race sends a request of its own, apart from the one that paid the entry, and
    // one start sends it once.
    EXPECT_EQ(server.count("PlayerEnteredLocalEventMatch"), 1);
}

TEST_F(ClubLocalEventTest, AnEntryTheWalletCannotPayIsNotSent) {
    Balances(400, 20, 3);
    events.SetLocalEvent("12", ClubEventServer::LocalEventFields("Score", 6, "silver", 500));
    ClubMenu* hub = OpenLocalTab(ClubServer::user);
    ASSERT_NE(hub, nullptr);
    auto* page = ScreenOf<LocalEventLoginPanel>(hub, Item::clubLocalEvent);
    // The page object exists before its event has arrived, so the wait is for the data; applying
    // for an entry earlier would test nothing about the price.
    ASSERT_TRUE(RunUntil([&] { return page->eventData.get() != nullptr; }));
    // The step is called directly, past the button and the dialog, so the refusal of 500 against a
    // balance of 400 has to come from the step itself.
    page->ApplyEnterToEvent();
    // The pause gives a wrongly sent request time to reach the server; without it a count of zero
    // would prove little.
    Settle(0.5);
    EXPECT_EQ(server.count("PlayerEnteredLocalEvent"), 0);
    EXPECT_FALSE(events.Entered("17", "6"));
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::silverCoinNo, 400);
}

TEST_F(ClubLocalEventTest, ACheckThatKeepsFailingGivesUpToTheCannotConnectPanel) {
    server.Script("GetLocalClubEvent", {GameServer::Framed("FAIL")});
    // OpenLocalTab waits for the hub to come to rest and returns null otherwise. Here the repeated
    // checks must run on to the panel, so the same steps stand without that wait.
    clubs.AddMember("12", "17", ClubServer::user, "Me");
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    hub->btnClubItem_Click("clubLocalEvent");
    // Each send carries the transport's own tries; the tab sends a few more, with waits between.
    ASSERT_TRUE(RunUntil([&] { return Shown(hub->cannotConnectPanel); }, 400));
    const int sent = server.count("GetLocalClubEvent");
    // A long stretch after the panel is up shows that giving up is final: no timer left over from
    // the waits may send again. The state returns to processNotStart, so the check is not left
    // marked as running.
    Settle(60);
    EXPECT_EQ(server.count("GetLocalClubEvent"), sent);
    auto* tab = ScreenOf<LocalEventPanel>(hub, Item::clubLocalEvent);
    EXPECT_EQ(tab->localEventState, LocalEventPanel::LocalEventState::processNotStart);
}

}  // namespace
