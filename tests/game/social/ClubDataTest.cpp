/*
 * Checks how the server's comma-separated replies become club headers, member and club rows, and
 * the player's own club state, and what happens to replies that do not fit. The record types are
 * read straight from text. The login tests run on the network fixture because they also look at
 * stored values: LoadClubData fills the shared ClubData state, and the favourites go from there
 * into storage.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/social/ClubData.h"
#include "game/social/ClubHeaderData.h"
#include "game/social/ClubMemeberData.h"
#include "game/social/ClubRowData.h"
#include "tests/game/net/NetFixture.h"
#include "tests/support/TestContext.h"

namespace {

using Role = ClubData::UserRole;
using State = ClubHeaderData::ClubState;

TEST(ClubHeader, AnEightFieldRecordLoadsAndAnyOtherLeavesTheRecordAsItWas) {
    ClubHeaderData h;
    // The order is id, string id, name, description, logo, lowest level, state and number of
    // members.
    ASSERT_TRUE(h.LoadData("12,K100,Rally,Fast ones,7,5,1,19"));
    EXPECT_EQ(h.clubId, "12");
    EXPECT_EQ(h.clubStringId, "K100");
    EXPECT_EQ(h.clubName, "Rally");
    EXPECT_EQ(h.clubDescription, "Fast ones");
    EXPECT_EQ(h.clubLogoId, 7);
    EXPECT_EQ(h.minLevel, 5);
    EXPECT_EQ(h.clubState, State::Private);
    EXPECT_EQ(h.userNumber, 19);
    EXPECT_EQ(h.GetClubStateName(), "خصوصی");
    // These have no text at all, seven fields, nine fields because of a comma inside the
    // description, and a lone word. The count is what decides, and the earlier values must
    // survive.
    for (const char* bad : {"", "12,K100,Rally,Fast ones,7,5,1", "12,K100,Rally,Fast, ones,7,5,1,19", "ClubRemoved"}) {
        EXPECT_FALSE(h.LoadData(bad)) << bad;
        EXPECT_EQ(h.clubName, "Rally") << bad;
        EXPECT_EQ(h.userNumber, 19) << bad;
    }
    // Numbers that do not read, huge ones included, count as 0; a state that is none is public.
    ASSERT_TRUE(h.LoadData("12,K100,Rally,x,seven,99999999999,7,-"));
    EXPECT_EQ(h.clubLogoId, 0);
    EXPECT_EQ(h.minLevel, 0);
    // State 7 reads as a number but names no state, so it falls back to public.
    EXPECT_EQ(h.clubState, State::Public);
    EXPECT_EQ(h.userNumber, 0);
}

TEST(ClubHeader, StateNamesByNumber) {
    EXPECT_EQ(ClubHeaderData::GetClubStateName(0), "عمومی");
    EXPECT_EQ(ClubHeaderData::GetClubStateName(1), "خصوصی");
    EXPECT_EQ(ClubHeaderData::GetClubStateName(2), "بسته");
    // Numbers on either side of 0 to 2 give an empty name instead of reading past the known ones.
    EXPECT_EQ(ClubHeaderData::GetClubStateName(3), "");
    EXPECT_EQ(ClubHeaderData::GetClubStateName(-1), "");
}

TEST(ClubRoles, TravelByTheirNamesAndNumbers) {
    const std::pair<Role, const char*> names[] = {{Role::waitForAdminConfirm, "waitForAdminConfirm"},
                                                  {Role::user, "user"},
                                                  {Role::creator, "creator"},
                                                  {Role::ghost, "ghost"},
                                                  {Role::admin, "admin"},
                                                  {Role::viewer, "viewer"}};
    // Goes both ways for all six roles, so a name missing from either direction shows up.
    for (auto [role, name] : names) {
        EXPECT_EQ(ToString(role), name);
        EXPECT_EQ(ClubData::RoleNamed(name), role);
    }
    EXPECT_EQ(ClubData::RoleOf(4), Role::admin);
    // A number outside the roles gives no value, where an unknown club state would fall back to a
    // default.
    EXPECT_FALSE(ClubData::RoleOf(6));
    EXPECT_FALSE(ClubData::RoleOf(-1));
    // Role names are matched with their exact case.
    EXPECT_FALSE(ClubData::RoleNamed("Admin"));
}

TEST(ClubRows, MemberAndClubRowsReadOrAreDropped) {
    // The player's id must be set first: the row of user 17 counts as online and that of user 18
    // does not.
    StaticValues::userId = "17";
    auto m = ClubMemeberData::Parse("17,U17,4,Me,4,12");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->userStringId, "U17");
    EXPECT_EQ(m->profilePicName, "PROFILE PICS_4");
    EXPECT_EQ(m->userName, "Me");
    EXPECT_EQ(m->role, Role::admin);
    EXPECT_EQ(m->level, "12");
    EXPECT_TRUE(m->isOnline);
    EXPECT_FALSE(ClubMemeberData::Parse("18,U18,4,Other,1,12")->isOnline);
    // Besides wrong counts and an empty id, the role decides: 9 is no role, "admin" is a name
    // where a number is due, and 5 is refused in a member row as well.
    for (const char* bad : {"", "17,U17,4,Me,4", ",U17,4,Me,1,3", "17,U17,4,Me,9,3", "17,U17,4,Me,admin,3", "17,U17,4,Me,5,3"})
        EXPECT_FALSE(ClubMemeberData::Parse(bad)) << bad;

    auto c = ClubRowData::Parse("12,K100,Rally,2,19,5");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->clubId, "12");
    EXPECT_EQ(c->clubName, "Rally");
    EXPECT_EQ(c->clubState, 2);
    EXPECT_EQ(c->userNumber, "19");
    EXPECT_EQ(c->minLevel, "5");
    for (const char* bad : {"", "12,K100,Rally,2,19", ",K1,Rally,0,1,1"}) EXPECT_FALSE(ClubRowData::Parse(bad)) << bad;
    // The word for an empty list is accepted in either case and gives no rows.
    EXPECT_TRUE(ClubRowData::ParseList("none").empty());
    EXPECT_TRUE(ClubRowData::ParseList("NONE").empty());
    // Short rows drop out; the rest stay in order.
    auto list = ClubRowData::ParseList("1,K1,A,0,3,1*2,K2*3,K3,C,1,4,2");
    // Rows are split at the star and fields at the comma. The middle row has two fields and drops
    // out, so the third club moves up to index 1.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].clubName, "C");
    // A huge list is cut at what a list shows.
    std::string huge;
    for (int i = 0; i < 5000; ++i) huge += (i ? "*" : "") + std::to_string(i + 1) + ",K,N,0,1,1";
    EXPECT_EQ(ClubRowData::ParseList(huge).size(), ClubRowData::kMaxRows);
}

class ClubLoginData : public NetFixture {};

TEST_F(ClubLoginData, LoginRepliesSetTheClubState) {
    struct Case {
        const char* reply;
        bool club;
        Role role;
        bool ghost;
        bool message;
    };
    // Without a club the reply is NONE, a message count and a ghost flag; missing or unreadable
    // parts count as 0 and false. With a club it is id, string id, role and messages: role 3 also
    // sets the ghost flag, and a role that does not read counts as 0, waiting for confirmation.
    const Case cases[] = {
        {"NONE,3,False", false, Role::waitForAdminConfirm, false, true},
        {"NONE,0,True", false, Role::waitForAdminConfirm, true, false},
        {"NONE", false, Role::waitForAdminConfirm, false, false},
        {"NONE,2,maybe", false, Role::waitForAdminConfirm, false, true},
        {"12,K100,3,0", true, Role::ghost, true, false},
        {"12,K100,0,1", true, Role::waitForAdminConfirm, false, true},
        {"12,K100,2,0", true, Role::creator, false, false},
        {"12,K100,x,0", true, Role::waitForAdminConfirm, false, false},
    };
    for (const Case& c : cases) {
        // The state is shared and a NONE reply does not touch the role, so without this reset a
        // case would see the role of the one before.
        ClubData::state() = ClubData::State{};
        ASSERT_TRUE(ClubData::LoadClubData(c.reply)) << c.reply;
        EXPECT_EQ(ClubData::HasClub(), c.club) << c.reply;
        EXPECT_EQ(ClubData::state().role, c.role) << c.reply;
        EXPECT_EQ(ClubData::state().isGhostUser, c.ghost) << c.reply;
        EXPECT_EQ(ClubData::state().hasMessage, c.message) << c.reply;
        if (c.club) EXPECT_EQ(ClubData::clubStringId(), "K100") << c.reply;
    }
    // A "NONE" reply leaves the role as it was.
    ClubData::state().role = Role::admin;
    ASSERT_TRUE(ClubData::LoadClubData("NONE,0,False"));
    EXPECT_EQ(ClubData::state().role, Role::admin);
}

TEST_F(ClubLoginData, MalformedMemberRepliesChangeNothing) {
    ClubData::state() = ClubData::State{};
    // Starts from an admin with a message, so a reply such as "12,K100,7,0" that was half applied
    // would show by clearing the message.
    ASSERT_TRUE(ClubData::LoadClubData("12,K100,4,1"));
    // A role that reads as a number but is out of range refuses the whole reply, unlike the "x"
    // above, which counts as 0.
    for (const char* bad : {"12,K100,4", "12", "", "12,K100,7,0", "12,K100,-1,0"}) {
        EXPECT_FALSE(ClubData::LoadClubData(bad)) << bad;
        EXPECT_EQ(ClubData::clubId(), "12") << bad;
        EXPECT_EQ(ClubData::state().role, Role::admin) << bad;
        EXPECT_TRUE(ClubData::state().hasMessage) << bad;
    }
}

TEST_F(ClubLoginData, FavouritesAreStoredOnceAndRemovedEverywhere) {
    // The repeated 3 is deliberate: loading keeps a stored duplicate as it is, and removal has to
    // take out both.
    StaticValues::favoriteClubId = "3*9*3";
    ASSERT_TRUE(ClubData::LoadClubData("NONE,0,False"));
    EXPECT_EQ(ClubData::GetFavoriteClubId(), "3*9*3");
    // Cleared by hand so that the refused add can be seen to leave it alone.
    ClubData::state().favoriteChanged = false;
    EXPECT_FALSE(ClubData::AddFavoriteClubId("9"));
    EXPECT_FALSE(ClubData::state().favoriteChanged);
    EXPECT_EQ(Stored(StoredKeys::favoriteClubId), "<none>");
    EXPECT_TRUE(ClubData::AddFavoriteClubId("12"));
    EXPECT_EQ(Stored(StoredKeys::favoriteClubId), "3*9*3*12");
    EXPECT_TRUE(ClubData::state().favoriteChanged);
    ClubData::RemoveAllClubId("3");
    EXPECT_EQ(ClubData::GetFavoriteClubId(), "9*12");
    EXPECT_EQ(Stored(StoredKeys::favoriteClubId), "9*12");
    ClubData::RemoveAllClubId("9");
    ClubData::RemoveAllClubId("12");
    EXPECT_EQ(ClubData::GetFavoriteClubId(), "");
    EXPECT_EQ(Stored(StoredKeys::favoriteClubId), "");
    // The next login reads the list from the stored text again.
    ClubData::state().favoriteClubId = {"junk"};
    ASSERT_TRUE(ClubData::LoadClubData("NONE,0,False"));
    // An empty stored text must load as no favourites, not as one favourite with an empty id, and
    // the junk entry must be replaced.
    EXPECT_TRUE(ClubData::state().favoriteClubId.empty());
}

}  // namespace
