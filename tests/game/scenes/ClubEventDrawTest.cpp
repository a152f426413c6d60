// The club-event screens drawn under the (virtual) display: the published page with its
// count-down and enter button, and the details with the first row's gold medal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/ui/Font.h"
#include "game/core/Car.h"
#include "game/core/SharedMenuData.h"
#include "game/scenes/EventScenes.h"
#include "game/social/ClubEventDetailPanel.h"
#include "game/social/ClubEventLogin.h"
#include "game/social/EventPanel.h"
#include "tests/game/social/ClubHubFixture.h"
#include "tests/support/ClubEventServer.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

// Seeds one club, its member "Me" and one published event with a record, so that a test only has
// to open the hub and walk from the published page to the details. Each screen is judged by
// counting the pixels of a colour inside one object's box, on a frame taken while that screen is
// open.
class ClubEventDrawTest : public WindowFixtureOn<ClubHubFixture> {
protected:
    void SetUp() override {
        WindowFixtureOn<ClubHubFixture>::SetUp();
        // Without a window there is nothing to draw on, so no scene is registered and no data is
        // seeded.
        if (!window) return;
        EventScenes::Register();
        EventScenes::AddServices(manager);
        clubs.AddClub("12", "Rally");
        clubs.AddMember("12", "17", ClubServer::user, "Me");
        events.SetEvent(ClubEventServer::EventFields("NearMiss", 8, 30, 0, 7));
        events.PublishPage(ClubEventServer::OwnPage());
        // The only record seeded here. The test asserts that the details' local board is not empty
        // and reads its first row.
        events.AddRecord(ClubEventServer::EventKey(8), {"30", "Sara", 12, 2, "12"});
    }
    // Writes nothing unless EVENT_SHOTS is set. The value is a folder that must already exist,
    // because ofstream creates none.
    void Dump(const engine::Texture2D& shot, const char* name) {
        if (const char* dir = std::getenv("EVENT_SHOTS")) {
            auto png = shot.EncodeToPNG();
            std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), png.size());
        }
    }
    // Built on the base fixture's server, which is constructed before this member and destroyed
    // after it.
    ClubEventServer events{server};
};

// Overlaps with Yellow where green lies between 171 and 189: (220, 180, 60) passes both, while
// (220, 150, 40) is only orange.
bool Orange(engine::Color32 p) { return p.r > 200 && p.g > 120 && p.g < 190 && p.b < 80; }
bool Yellow(engine::Color32 p) { return p.r > 200 && p.g > 170 && p.b < 120; }
bool Light(engine::Color32 p) { return p.r > 180 && p.g > 180 && p.b > 180; }

TEST_F(ClubEventDrawTest, ThePageShowsItsCountDownAndEnterButtonAndTheDetailsTheirRows) {
    // Skips the whole test, the button checks included, since the text counts need glyphs.
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    ClubMenu* hub = OpenHubAndWait();
    ASSERT_NE(hub, nullptr);
    hub->btnClubItem_Click("clubEvent");
    ASSERT_TRUE(Idle(hub));
    auto* tab = hub->GetItemPack(Item::clubEvent)->detailPanel->GetComponentInChildren<EventPanel>(true);
    ASSERT_TRUE(tab && tab->eventLoginPage);
    Step(2);
    auto shot = Frame();
    ASSERT_TRUE(shot);
    Dump(*shot, "event-page.png");
    engine::GameObject* button = engine::GameObject::Find("btnLogin");
    ASSERT_NE(button, nullptr);
    // Count gives the matching pixels first and the pixels of the box second, so a button covering
    // 4000 pixels needs at least 2001 orange ones.
    const auto orange = Count(*shot, button, &Orange);
    EXPECT_GT(orange.first, orange.second / 2) << "the enter button is not drawn";
    // Glyph strokes cover little of their box, so text is held to a small fixed count instead of a
    // share.
    const auto digits = Count(*shot, tab->eventLoginPage->txtRemainTime->gameObject(), &Yellow);
    EXPECT_GT(digits.first, 8) << "the count-down is not drawn";

    tab->eventLoginPage->btnLogin_Click();
    ASSERT_TRUE(Idle(hub));
    Step(2);
    // The earlier frame still holds the published page, so the details need a frame of their own
    // before anything is counted.
    shot = Frame();
    ASSERT_TRUE(shot);
    Dump(*shot, "event-detail.png");
    auto* detail = hub->GetItemPack(Item::clubEventDetail)->detailPanel->GetComponentInChildren<ClubEventDetailPanel>(true);
    ASSERT_TRUE(detail && !detail->localBoard.rows.empty());
    ClubEventLeaderBoardItem* first = detail->localBoard.rows[0].get();
    const auto medal = Count(*shot, first->imgMedal->gameObject(), &Yellow);
    EXPECT_GT(medal.first, medal.second / 2) << "the first row's medal is not gold";
    const auto name = Count(*shot, first->txtName->gameObject(), &Light);
    EXPECT_GT(name.first, 5) << "the row's name is not drawn";
    const auto start = Count(*shot, detail->btnStartEvent->gameObject(), &Orange);
    EXPECT_GT(start.first, start.second / 2) << "the start button is not drawn";
}

}  // namespace
