// Founding and editing a club against the loopback club server: the name filter, the form's
// level and membership steps, the price (checked before, paid after the server made the club),
// the logo picked, and the replies refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/economy/NoCoins.h"
#include "game/social/ClubLogos.h"
#include "game/social/ClubPictureManager.h"
#include "game/social/CreateClubPanel.h"
#include "game/ui/HorizontalScrollSnap.h"
#include "tests/game/social/ClubViewsFixture.h"

namespace {

using Item = ClubMenu::ClubItem;
using State = ClubHeaderData::ClubState;

TEST(ClubNameFilter, KeepsOnlyTheAllowedCharacters) {
    // Dropped characters leave no gap and the result is not trimmed, so " Fast" keeps its leading
    // space.
    const std::pair<const char*, const char*> cases[] = {
        {"Night Riders", "Night Riders"},
        {"Ab-c,d", "Abcd"},                                      // hyphen and comma go
        {"کلوپ Fast", " Fast"},                                  // Persian letters go
        {"a@b]c*d#e|f~g/h\\i", "abcdefghi"},                     // and these
        {"!\"$%&'()+_.{}`<>?[", "!\"$%&'()+_.{}`<>?["},           // these stay
        {"tab\there", "tab\there"},                              // white space stays
        {"x\xF0\x9F\x9A\x97y", "xy"},                            // an emoji (two code units) goes whole
        {"", ""},
    };
    for (auto [typed, kept] : cases) EXPECT_EQ(CreateClubPanel::FilterClubName(typed), kept) << typed;
    // More than three characters may be sent (counted as characters, not bytes).
    EXPECT_FALSE(CreateClubPanel::CanSendName("abc"));
    EXPECT_TRUE(CreateClubPanel::CanSendName("abcd"));
}

// Opens the form for a player with a chosen level and purse. The tests then compare three places:
// what the form sent, what the loopback server's clubs hold, and what ClubData and StaticValues
// hold for the player.
class ClubCreationTest : public ClubViewsFixture {
protected:
    // The player with a level and a gold balance, the hub open on the creation form.
    CreateClubPanel* OpenForm(int level, int gold, Item item = Item::createClub) {
        // The order is silver, gold, keys. The price is in gold, so the other two stay at 0.
        Balances(0, gold, 0);
        StaticValues::userId = "17";
        StaticValues::level = level;
        ClubMenu* hub = OpenHub();
        // An ASSERT cannot be used in a function that returns a value, so a hub that did not open
        // is passed on as null and the calling tests assert on it.
        if (hub == nullptr) return nullptr;
        hub->btnClubItem_Click(ClubMenu::ItemName(item));
        Settle(0.3);
        return ScreenOf<CreateClubPanel>(hub, item);
    }
    // Types a name and then ends the edit by hand, after which the tests expect the filtered text
    // in the field and the create button to match it.
    void Name(CreateClubPanel* form, const std::string& typed) {
        form->txtClubName->setText(typed);
        form->txtClubName_ChangeFinished();
    }
    // A missing button counts as not pressable, so it fails an expectation instead of crashing the
    // test.
    static bool Pressable(const engine::Ref<engine::Button>& b) { return b && b->interactable(); }
    // Counts the requests that reached the server, whether or not a club came of them.
    int Created() const { return server.count("CreateClub"); }
};

TEST_F(ClubCreationTest, TheFounderPaysTenGoldOnceTheServerHasMadeTheClub) {
    // Ten gold is exactly the price, so the lowest sufficient balance is covered and must end at
    // 0.
    CreateClubPanel* form = OpenForm(5, 10);
    ASSERT_NE(form, nullptr);
    ClubMenu* hub = ClubMenu::instance().get();
    EXPECT_TRUE(Shown(form->btnCreateClub->gameObject()));
    EXPECT_FALSE(Shown(form->btnEditClub->gameObject()));
    EXPECT_FALSE(Pressable(form->btnCreateClub)) << "nothing typed yet";
    Name(form, "Night-Riders, Tehran");
    EXPECT_EQ(form->txtClubName->text(), "NightRiders Tehran");
    EXPECT_TRUE(Pressable(form->btnCreateClub));
    form->txtDescription->setText("Fast, every night");
    EXPECT_EQ(form->txtDescriptionText->text(), "Fast, every night");
    // Two steps up from level 1 give 3, and one step from public gives private; both are checked
    // below in the fields sent.
    form->btnLevelUp_Click();
    form->btnLevelUp_Click();
    form->btnPrivate_Click();
    // A logo from the picker.
    const std::string drawn = form->clubImageName;
    form->btnChangeLogo_Click();
    Settle(0.3);
    ASSERT_TRUE(Shown(form->clubLogoPack));
    EXPECT_EQ(form->cpm->GetSelectedPictureName(), drawn) << "the picker opens on the form's logo";
    // The picker needs at least eight logos for index 7 to exist.
    ASSERT_GT(form->cpm->items.size(), 7u);
    // The scroller needs time to reach its target, so the selected name is read after the wait.
    form->cpm->scroller->SetTarget(7);
    Settle(0.5);
    const std::string chosen = form->cpm->GetSelectedPictureName();
    EXPECT_EQ(chosen, ClubLogos::LogoName(7));
    form->btnSubmitLogo_Click();
    EXPECT_FALSE(Shown(form->clubLogoPack));
    EXPECT_EQ(form->clubImageName, chosen);

    // The press starts the request, and the club exists for the player once the reply is in. The
    // further wait leaves time for what follows the reply, such as the hub opening the new club.
    form->btnCreateClub->Press();
    ASSERT_TRUE(RunUntil([] { return ClubData::HasClub(); }));
    Settle(0.5);
    ASSERT_EQ(Created(), 1);
    const auto sent = server.received("CreateClub").back().fields;
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], "17");
    EXPECT_EQ(sent[1], "NightRiders Tehran");
    EXPECT_EQ(sent[3], "7");  // the logo
    EXPECT_EQ(sent[4], "3");  // the lowest level
    EXPECT_EQ(sent[5], "1");  // private
    // The same club is looked up on the server by the id the player was given, which shows that
    // both sides agree on id, name and role.
    auto club = clubs->FindClub(ClubData::clubId());
    ASSERT_TRUE(club);
    EXPECT_EQ(club->name, "NightRiders Tehran");
    EXPECT_EQ(clubs->RoleOf(club->clubId, "17"), ClubServer::creator);
    EXPECT_EQ(ClubData::clubStringId(), club->clubStringId);
    EXPECT_EQ(ClubData::state().role, ClubData::UserRole::creator);
    EXPECT_EQ(StaticValues::goldCoinNo, 0);
    EXPECT_EQ(hub->selectedItem, Item::myClub) << "the new club opens";
}

TEST_F(ClubCreationTest, TooFewCoinsBeforeOrAfterTheServerGrantNoClub) {
    // Nine coins: the no-coins window, and nothing is asked of the server.
    CreateClubPanel* form = OpenForm(5, 9);
    ASSERT_NE(form, nullptr);
    Name(form, "Night Riders");
    // The name is long enough to send, so the nine coins are the one thing that stops this press.
    form->btnCreateClub->Press();
    Settle(0.3);
    EXPECT_NE(engine::GameObject::FindObjectOfType<NoCoins>(), nullptr);
    EXPECT_EQ(Created(), 0);

    // Ten coins at the press, fewer when the server's yes arrives: the club is not the
    // player's, and what is left is not taken.
    for (auto* w = engine::GameObject::FindObjectOfType<NoCoins>(); w; w = engine::GameObject::FindObjectOfType<NoCoins>())
        engine::Object::DestroyImmediate(w->gameObject());
    // The earlier windows were destroyed, so a NoCoins window found from here on comes from the
    // second press. Ten coins let that press through the first check.
    Balances(0, 10, 0);
    // The delay holds the server's yes back long enough for the balance to fall between the press
    // and the reply. The script must be in place before the press.
    server.Script("CreateClub", {GameServer::Slow(GameServer::Framed("77,K77"), 150)});
    form->btnCreateClub->Press();
    Balances(0, 4, 0);  // spent elsewhere meanwhile
    StaticValues::userId = "17";
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<NoCoins>() != nullptr; }));
    // The first press sent nothing, so this one request belongs to the second.
    EXPECT_EQ(Created(), 1);
    EXPECT_FALSE(ClubData::HasClub());
    // The four coins are left alone: a balance below the price is not partly taken.
    EXPECT_EQ(StaticValues::goldCoinNo, 4);
}

TEST_F(ClubCreationTest, AMalformedCreationReplyIsRefusedAndNothingIsPaid) {
    CreateClubPanel* form = OpenForm(5, 10);
    ASSERT_NE(form, nullptr);
    ClubMenu* hub = ClubMenu::instance().get();
    Name(form, "Night Riders");
    // A good reply is a club id and its string id, as in "77,K77". These have too few or too many
    // fields, an empty part, or the id 0.
    for (const char* reply : {"55", "", "55,K55,9", ",K55", "0,K0", "55,"}) {
        SCOPED_TRACE(std::string("reply '") + reply + "'");
        // The panel may still be open from the previous reply, and the wait below would then end
        // before the new reply arrived.
        hub->cannotConnectPanel->SetActive(false);
        server.Script("CreateClub", {GameServer::Framed(reply)});
        form->btnCreateClub->Press();
        ASSERT_TRUE(RunUntil([hub] { return Shown(hub->cannotConnectPanel); }));
        EXPECT_FALSE(ClubData::HasClub());
        // Nothing was paid, so the ten coins are also there for the next round of the loop.
        EXPECT_EQ(StaticValues::goldCoinNo, 10);
        // The wait panel must close on a refusal too, or the player would be stuck behind it.
        EXPECT_FALSE(Shown(hub->waitPanel));
    }
}

TEST_F(ClubCreationTest, TheLowestLevelStaysWithinThePlayersLevelAndTheStatesWalkBothWays) {
    CreateClubPanel* form = OpenForm(3, 10);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->txtMinLevel->text(), "1");
    EXPECT_TRUE(Pressable(form->btnLevelUp));
    EXPECT_FALSE(Pressable(form->btnLevelDown));
    EXPECT_TRUE(Shown(form->levelDownDeactiver));
    // The rows build on one another: with a player of level 3 the form goes 1, 2, 3, 3, 2, 1, 1.
    struct Step {
        void (CreateClubPanel::*press)();
        const char* level;
        bool up, down;
    } steps[] = {{&CreateClubPanel::btnLevelUp_Click, "2", true, true},
                 {&CreateClubPanel::btnLevelUp_Click, "3", false, true},
                 {&CreateClubPanel::btnLevelUp_Click, "3", false, true},  // not past the player's level
                 {&CreateClubPanel::btnLevelDown_Click, "2", true, true},
                 {&CreateClubPanel::btnLevelDown_Click, "1", true, false},
                 {&CreateClubPanel::btnLevelDown_Click, "1", true, false}};
    // The handlers are called directly, past the disabled buttons, so the limits must hold in the
    // handlers themselves and not just in what can be pressed.
    for (const Step& s : steps) {
        (form->*s.press)();
        EXPECT_EQ(form->txtMinLevel->text(), s.level);
        EXPECT_EQ(Pressable(form->btnLevelUp), s.up) << s.level;
        EXPECT_EQ(Pressable(form->btnLevelDown), s.down) << s.level;
    }

    // The states form a line: public, private, closed. The private button moves one step towards
    // closed and the public button one step back, so both are pressable in the middle and one is
    // off at either end.
    struct Walk {
        void (CreateClubPanel::*press)();
        State state;
        bool publicPressable, privatePressable;
    } walk[] = {{&CreateClubPanel::btnPrivate_Click, State::Private, true, true},
                {&CreateClubPanel::btnPrivate_Click, State::Closed, true, false},
                {&CreateClubPanel::btnPrivate_Click, State::Closed, true, false},
                {&CreateClubPanel::btnPublic_Click, State::Private, true, true},
                {&CreateClubPanel::btnPublic_Click, State::Public, false, true}};
    // A new form starts at public, the open end of the line, so its public button is off from the
    // start.
    EXPECT_FALSE(Pressable(form->btnPublicJoin));
    for (const Walk& w : walk) {
        (form->*w.press)();
        EXPECT_EQ(form->clubState, w.state);
        EXPECT_EQ(form->txtJoinType->persianText, ClubHeaderData::GetClubStateName(static_cast<int>(w.state)));
        EXPECT_EQ(Pressable(form->btnPublicJoin), w.publicPressable);
        EXPECT_EQ(Pressable(form->btnPrivateJoin), w.privatePressable);
    }
}

// At level 1 the lowest and highest choice are the same, so both buttons are off and a direct call
// still leaves 1.
TEST_F(ClubCreationTest, APlayerAtLevelOneCannotRaiseTheLowestLevel) {
    CreateClubPanel* form = OpenForm(1, 10);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Pressable(form->btnLevelUp));
    EXPECT_FALSE(Pressable(form->btnLevelDown));
    form->btnLevelUp_Click();
    EXPECT_EQ(form->txtMinLevel->text(), "1");
}

TEST_F(ClubCreationTest, TheCreatorEditsTheClubAndARefusalLeavesItAsItWas) {
    // The 2 is the closed state and the 4 the lowest level, as the form shows them below.
    ClubServer::Club& club = clubs->AddClub("40", "Old Name", 2, 4);
    club.description = "old";
    club.logo = 12;
    clubs->AddMember("40", "17", ClubServer::creator, "Sara");
    // The purse is empty, so the accepted edit below also shows that changing a club needs no
    // gold.
    CreateClubPanel* form = OpenForm(9, 0, Item::editClub);
    ASSERT_NE(form, nullptr);
    // The form fills in the club's values after it has opened, so the old name is awaited before
    // anything else is read.
    ASSERT_TRUE(RunUntil([form] { return form->txtClubName->text() == "Old Name"; }));
    ClubMenu* hub = ClubMenu::instance().get();
    EXPECT_TRUE(Shown(form->btnEditClub->gameObject()));
    EXPECT_FALSE(Shown(form->btnCreateClub->gameObject()));
    EXPECT_EQ(form->txtMinLevel->text(), "4");
    EXPECT_EQ(form->clubState, State::Closed);
    EXPECT_TRUE(Pressable(form->btnPublicJoin));
    EXPECT_FALSE(Pressable(form->btnPrivateJoin));
    EXPECT_EQ(form->clubImageName, ClubLogos::LogoName(12));

    // Made an admin meanwhile: the server refuses the change, and the club stays as it was,
    // here and on the server.
    Name(form, "New Name");
    // The role changes on the server alone. The open form still offers the edit, so the refusal
    // has to come from the reply.
    clubs->MemberOf(*clubs->ClubOf("40"), "17")->role = ClubServer::admin;
    form->btnEditClub->Press();
    ASSERT_TRUE(RunUntil([hub] { return Shown(hub->cannotConnectPanel); }));
    // The form already holds the new name, but the player's copy of the club must keep the old one
    // until the server accepts.
    EXPECT_EQ(ClubData::state().clubHeader.clubName, "Old Name");
    EXPECT_EQ(clubs->FindClub("40")->name, "Old Name");

    // Accepted by the server's clubs: the creator's change is the club's.
    hub->cannotConnectPanel->SetActive(false);
    clubs->MemberOf(*clubs->ClubOf("40"), "17")->role = ClubServer::creator;
    // The refused form keeps its typed name, so just the level and state move: 4 goes down to 3,
    // and closed goes one step to private, stored as 1.
    form->btnLevelDown_Click();
    form->btnPublic_Click();
    form->btnEditClub->Press();
    ASSERT_TRUE(RunUntil([] { return ClubData::state().clubHeader.clubName == "New Name"; }));
    Settle(0.3);
    const auto stored = clubs->FindClub("40");
    EXPECT_EQ(stored->name, "New Name");
    EXPECT_EQ(stored->minLevel, 3);
    EXPECT_EQ(stored->state, 1);
    // The logo was not touched in the form, so the edit must send the old one back unchanged.
    EXPECT_EQ(stored->logo, 12);
    EXPECT_EQ(server.received("EditClub").back().fields.at(0), "40");
    EXPECT_EQ(hub->selectedItem, Item::myClub);
}

}  // namespace
