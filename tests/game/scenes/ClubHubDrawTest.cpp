// The club hub drawn under the (virtual) display: the own club's header with its logo, the
// member rows with their names and controls, and the chosen screen's entry lit in the list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/ui/Font.h"
#include "tests/game/social/ClubHubFixture.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

using ClubHubDrawTest = WindowFixtureOn<ClubHubFixture>;

// All three channels must be high, so the orange of the own row never counts as light.
bool Light(engine::Color32 p) { return p.r > 190 && p.g > 190 && p.b > 190; }
bool Orange(engine::Color32 p) { return p.r > 200 && p.g > 110 && p.g < 190 && p.b < 80; }
bool Red(engine::Color32 p) { return p.r > 170 && p.g < 110 && p.b < 110; }
// Measures the spread between the strongest and the weakest channel, so greys fail at any
// brightness. (200, 200, 200) has a spread of 0 and fails, (150, 80, 80) has 70 and passes, and
// (115, 20, 20) fails for being too dark.
bool Coloured(engine::Color32 p) {
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi > 120 && hi - lo > 60;
}

TEST_F(ClubHubDrawTest, TheHubShowsTheOwnClubWithItsMembers) {
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    // The club and its three members are entered before the hub opens, as the rows are read from
    // the panel right after the opening.
    clubs.AddClub("12", "Rally", 0).logo = 5;
    clubs.AddMember("12", "17", ClubServer::creator, "Me");
    clubs.AddMember("12", "21", ClubServer::user, "Ali");
    // Added last but expected in the first row, so the order of the rows cannot simply be the
    // order of entry.
    clubs.AddMember("12", "24", ClubServer::pending, "Reza");
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    MyClubPanel* panel = hub->myClubScript.get();
    auto rows = Rows(panel);
    // Stops the test on any other number, which keeps the indexing of rows 0 and 1 below within
    // range.
    ASSERT_EQ(rows.size(), 3u);
    Advance(0.5);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    if (const char* dump = std::getenv("CLUB_SHOT")) {
        auto png = shot->EncodeToPNG();
        std::ofstream(dump, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    }
    // A logo may have clear or grey parts, so a quarter of its box is enough.
    const auto logo = Count(*shot, panel->imgClubLogo->gameObject(), &Coloured);
    EXPECT_GT(logo.first, logo.second / 4) << "no club logo drawn";
    EXPECT_GT(Count(*shot, panel->txtClubName->gameObject(), &Light).first, 8) << "the club name is not drawn";
    for (ClubMemberItem* row : rows) {
        SCOPED_TRACE(row->userId);
        // The own name is orange and the others are light, so either colour counts here; which row
        // is orange is checked further down.
        EXPECT_GT(Count(*shot, row->txtUserName->gameObject(), [](engine::Color32 p) { return Light(p) || Orange(p); }).first, 4)
            << "the member's name is not drawn";
    }
    // The request row stands first with its confirm button; the own row in orange.
    EXPECT_EQ(rows[0]->userId, "24");
    EXPECT_GT(Count(*shot, rows[0]->requestModeObject.get(), &Coloured).first, 50) << "no request controls drawn";
    EXPECT_GT(Count(*shot, rows[1]->txtUserName->gameObject(), &Orange).first, 4) << "the own row is not orange";
    EXPECT_GT(Count(*shot, panel->btnLeaveClub->gameObject(), &Red).first, 100) << "no leave button drawn";
    EXPECT_GT(Count(*shot, hub->GetItemPack(Item::myClub)->masterItem.get(), &Orange).first, 200)
        << "the own club's entry is not lit";
    // Not a single orange pixel is allowed in this entry's box, so a highlight on both entries
    // would fail.
    EXPECT_EQ(Count(*shot, hub->GetItemPack(Item::searchClub)->masterItem.get(), &Orange).first, 0);
}

}  // namespace
