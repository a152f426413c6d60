// The upgrade screens drawn under the (virtual) display: the statistics panel in the main
// menu, the upgrade menu's bars growing with a bought level, and the waiting level's panel.
#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "game/economy/CoinManager.h"
#include "game/garage/MainMenu.h"
#include "game/garage/Upgrade.h"
#include "game/garage/UpgradeMenu.h"
#include "platform/TrustedClock.h"
#include "tests/support/GarageFixture.h"
#include "tests/support/RaceWindowFixture.h"

namespace {

// Garage tests with a window, made ready for buying upgrades: a trusted clock, one upgrade row for
// each of four types and enough silver to buy with.
class UpgradeWindowTest : public WindowFixtureOn<GarageFixture> {
protected:
    void SetUp() override {
        WindowFixtureOn<GarageFixture>::SetUp();
        // The clock starts at the present time in whole seconds and moves with the fixture's
        // clock, which the lambda holds through its own captured copy.
        platform::TrustedClock::Use(
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
            [c = clock] { return c->Now(); });
        // Ids run from 1 to 4 and types from 0 to 3. Type 0 gets 20 where the others get 1, which
        // is the 20 km/h that each bought speed level adds.
        for (long long type = 0; type < 4; ++type)
            db->Insert("B",
                       {type + 1, 1LL, std::to_string(type), std::string("0"),
                        std::string(type == 0 ? "20" : "1"), std::string("500"), std::string("5"),
                        std::string("2000-01-01T00:00:00"), std::string("True"), std::string("0")});
        Upgrade::ConnectResourceManager();
        // A high balance, so that a lack of coins does not stop the purchases.
        CoinManager::SetSilverCoinNumber(100000, false);
    }
    void TearDown() override {
        // The clock is shared by the whole process and would otherwise carry this test's time
        // source into the next one. It is reset before the base fixture is taken down.
        platform::TrustedClock::Reset();
        WindowFixtureOn<GarageFixture>::TearDown();
    }
};

// The bars' blue, the gold coin's yellow.
bool Blue(engine::Color32 p) { return p.b > 200 && p.r < 120 && p.g > 120 && p.g < 190; }
bool Gold(engine::Color32 p) { return p.r > 220 && p.g > 170 && p.b < 90; }
bool White(engine::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(UpgradeWindowTest, TheBarsGrowWithABoughtLevelAndTheWaitShowsItsPanel) {
    OpenGarage();
    ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
    Advance(0.5);
    auto menu = Frame();
    engine::GameObject* statsBar =
        engine::GameObject::Find("MainMenu/Panels/UpgradeMenuPanel/Track/AmountBar");
    ASSERT_TRUE(statsBar);
    // The second count accepts every pixel and just its total is used, so blue has to fill more
    // than half of the bar's area.
    EXPECT_GT(Count(*menu, statsBar, &Blue).first,
              Count(*menu, statsBar, [](engine::Color32) { return true; }).second / 2)
        << "the statistics panel's bar is not drawn";
    Click("MainMenu/Panels/DownMenu/btnUpgradeMenu");
    ASSERT_TRUE(WaitFor([] { return UpgradeMenu::instance().get() != nullptr; }, 2));
    Advance(0.5);
    engine::GameObject* track = engine::GameObject::Find("UpgradeMenu/SpeedItem/Bars");
    ASSERT_TRUE(track);
    // Counted before the first purchase, as the measure for the growth; a count of zero would make
    // the later comparison say little.
    const int before = Count(*Frame(), track, &Blue).first;
    EXPECT_GT(before, 0) << "the speed bar is not drawn";
    Click("UpgradeMenu/SpeedItem/btnUpgrade");
    Advance(0.6);
    Click("UpgradeMenu/SpeedItem/btnUpgrade");
    Advance(0.6);
    // The expected growth is 178 / 151, about 1.18, above the 1.1 asked for. One level alone would
    // give about 164.5 / 151, or 1.09, and fail, so both purchases must have gone through.
    const int after = Count(*Frame(), track, &Blue).first;
    // Two levels of +20 km/h take the bar from 151 to 178 units of its track.
    EXPECT_GT(after, before * 1.1) << before << " -> " << after;
    // The third level waits: its panel with the gold price and the countdown.
    Click("UpgradeMenu/SpeedItem/btnUpgrade");
    Advance(0.6);
    auto waiting = Frame();
    engine::GameObject* now =
        engine::GameObject::Find("UpgradeMenu/SpeedItem/DelayPanel/btnUpgradeNow");
    ASSERT_TRUE(now);
    EXPECT_GT(Count(*waiting, now, &Gold).first, 100)
        << "the finish-now button's coin is not drawn";
    // The coin and the bars need no glyphs and are checked by now; what remains is text.
    if (!engine::Font::Default()) GTEST_SKIP() << "no interface font installed";
    engine::GameObject* countdown =
        engine::GameObject::Find("UpgradeMenu/SpeedItem/DelayPanel/txtTimeToUp");
    ASSERT_TRUE(countdown);
    EXPECT_GT(Count(*waiting, countdown, &White).first, 20) << "the countdown is not drawn";
}

}  // namespace
